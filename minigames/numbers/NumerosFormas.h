#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/gameplay/GameControllerClass.h"
#include "minigames/numbers/NumerosFormasRules.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace bix {

class GameObject;
class Label;
class Transform;
class TweenRotation;

// Number pairs: tokens of coloured shapes with numbers; two of the same shape and colour whose numbers
// add up to the target (10, later 25) make a pair. A board done, it turns half a turn and a new one comes.
class NumerosFormas : public GameControllerClass {
public:
    std::vector<Vector2> L_Opciones10, L_Opciones25;
    std::vector<Color> L_Colores;
    std::vector<std::string> L_Formas;                     // the shape drawings, one per template
    std::function<GameObject&(Transform*)> tokenTemplate;  // builds one token, hidden, under a parent
    int totalSpameados = 0;
    std::vector<std::pair<float, float>> L_Posicones;
    std::vector<Planteamiento> L_Planteamientos;
    int necesariosRonda = 0, acumuladosRonda = 0;
    bool hasEscogido1 = false;
    OpcionNumero escogido1;
    Ref<GameObject> objEscogido1;
    std::vector<Ref<GameObject>> L_Clones;
    std::vector<int> L_PrimeraSeleccionColores;
    Ref<Label> txt_LvlRef;
    Ref<TweenRotation> twn_Rot;
    Ref<GameObject> c1, c2, tokens;  // the two turning holders, and where a board's tokens go
    bool isC1 = true;
    int countCirculillos = 0;
    std::vector<Ref<GameObject>> L_CirculillosDecor;
    std::vector<Vector2> L_PosCirculillos;
    Ref<GameObject> txt_25;
    std::string A_Acierto, A_Error, A_Seleccion, A_Cambio;

    void AddPlanteamiento(int target, int pairs, int distractors, int shapes, int colours, bool movement);
    void AddLevel(int hits, float perHit, float perError);
    void Init();
    void SetEscenario();
    void EscogerObjeto(GameObject& token, const OpcionNumero& option);
    void MoveScene();
    bool CheckSpace(float x, float y) const;
    int target() const;  // the target of the row in use

    void Start() override;
    const MethodTable& Methods() const override;

private:
    void SetObjs(const OpcionNumero& option);
    void SetCirculillo();
    void Reset(GameObject* other);
    std::vector<std::pair<int, int>> Options(int target) const;
};

}  // namespace bix
