#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class Bix;
class GameObject;
class InputField;
class LocalizedLabel;

// The login panel and its forgot-password face. A login that the data service accepts wipes the local
// save, adopts the account, keeps the lives of the last sign-out, logs in to (or links) the game
// backend and starts the app again into that account. A refused or failed login changes nothing and
// leaves the form usable.
class Login : public Component {
public:
    Ref<InputField> mail_input;
    Ref<InputField> pass_input;
    Ref<LocalizedLabel> ErrorLog;   // field errors and "instructions sent"
    Ref<LocalizedLabel> ErrorLog2;  // a failed request
    Ref<LocalizedLabel> Title;
    Ref<LocalizedLabel> SubTitle;
    Ref<GameObject> login_btn;
    Ref<GameObject> send_btn;  // the forgot face's send button
    Ref<GameObject> forgot_link;
    Ref<GameObject> back_btn;
    Ref<GameObject> to_login;  // the forgot face's way back to the login face
    Ref<GameObject> load_svg;
    Ref<GameObject> pass_row;  // hidden on the forgot face
    bool soporte = false;      // the forgot face switched to its recover-account wording
    bool forgot = false;       // the forgot face is showing
    float backendWait = 6;     // seconds the restart waits for the game backend at most

    void OnEnable() override;
    void LogIn();
    void ForgotPassword_in();
    void ForgotPassword_send();
    void BackToLogin();
    bool CheckMail();
    bool CheckPass();
    bool busy() const { return busy_; }
    void ResetGame();
    void ReiniciarJuego();
    const MethodTable& Methods() const override;

private:
    Routine SubmitInfo();
    Routine GetPass();
    void Busy(bool on);
    void ShowField(const std::string& term);
    void ShowRequest(const std::string& term);
    void Backend(const std::string& mail, const std::string& pass);
    static void KeepLives(Bix& bix, int signedOutWith);
    bool busy_ = false;
    bool restarting_ = false;
};

}  // namespace bix
