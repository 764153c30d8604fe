// The result record: its two forms in the service's order, and an upload that fails is told as one.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "core/backend/DataService.h"
#include "game/gameplay/ToiSaveControllerScript.h"

namespace bix::test {
namespace {

// One record with fixed figures is checked from two sides: the form fields it produces, and what
// happens when its upload fails. The form cases hand in the ids and device fields themselves, so
// they need neither a profile nor a service. The upload case needs a profile, a host and frames
// stepped until OnUploaded reports.
class ResultRecordTest : public GameFixture {
protected:
    ToiSaveControllerScript& Record() {
        auto& r = world().Create("TOI").Add<ToiSaveControllerScript>();
        r.idJuego = 2;
        r.puntos = 12.5f;
        r.tiempo = 61.016666f;
        r.aciertos = 9;
        r.errores = 2;
        r.nivel = 4;
        r.zanuis = 120;
        r.principales = "LM,NULL";
        r.secundarias = "Lin,NULL";
        return r;
    }
};

TEST_F(ResultRecordTest, PartidaFormInTheServiceOrder) {
    auto& r = Record();
    FormFields device = {{"tipoDispositivo", "Desktop"},
                         {"os", "Linux"},
                         {"modelo", "PC"},
                         {"nombreDispositivo", "box"},
                         {"serial", "abc"}};
    // rachas is "0" because Record() leaves it unset. The device fields go in between secundarias
    // and ponderacion.
    FormFields expected = {{"idUser", "41"},
                           {"idJuego", "2"},
                           {"puntos", "12.5"},
                           {"tiempo", "61.01667"},
                           {"aciertos", "9"},
                           {"errores", "2"},
                           {"rachas", "0"},
                           {"nivel", "4"},
                           {"zanuis", "120"},
                           {"principales", "LM,NULL"},
                           {"secundarias", "Lin,NULL"},
                           {"tipoDispositivo", "Desktop"},
                           {"os", "Linux"},
                           {"modelo", "PC"},
                           {"nombreDispositivo", "box"},
                           {"serial", "abc"},
                           {"ponderacion", "True"}};
    EXPECT_EQ(r.PartidaForm("41", device), expected);
}

TEST_F(ResultRecordTest, TournamentFormKeepsTheStoredValues) {
    auto& r = Record();
    // Only aciertos comes from the record; the other four are the arguments, passed on as text
    // without conversion.
    FormFields expected = {
        {"id", "41"}, {"evento", "30"}, {"tipo", "1"}, {"acumulado", "False"}, {"aciertos", "9"}};
    EXPECT_EQ(r.TournamentForm("41", "30", "1", "False"), expected);
}

TEST_F(ResultRecordTest, DecimalTextHasAtMostSevenSignificantDigits) {
    // 61.0166664 has its eighth digit rounded away, 123456.7 just fits in seven, and whole numbers
    // get no decimal point.
    struct Case {
        float v;
        const char* text;
    } cases[] = {{0, "0"}, {1, "1"}, {0.1f, "0.1"}, {61.0166664f, "61.01667"}, {123456.7f, "123456.7"}};
    for (auto& c : cases) EXPECT_EQ(ToiSaveControllerScript::Decimal(c.v), c.text) << c.v;
}

TEST_F(ResultRecordTest, AFailedUploadIsReportedAndReloadsNothing) {
    MakeProfile();
    DataService::SetHost("http://127.0.0.1:1");  // nothing listens there
    auto& r = Record();
    // Asks for a reload after the upload, so the missing "resumen" below is due to the failure and
    // not to a reload nobody wanted.
    r.refrescarAlTerminar = true;
    Ref<ToiSaveControllerScript> rec(r);
    std::vector<bool> results;
    auto sub = ToiSaveControllerScript::OnUploaded.Subscribe([&](int, bool ok) { results.push_back(ok); });
    r.PrepararInfo();
    // Stops at the first report, or after 600 frames if none comes; results is then empty and the
    // comparison below fails.
    for (int i = 0; i < 600 && results.empty(); ++i) Frames(1);
    // The host is set through a static call, so it is put back before other tests run.
    DataService::SetHost("");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(Logged("Error en el servidor"));
    EXPECT_FALSE(Logged("PARTIDA TOI ENVIADA"));
    EXPECT_FALSE(Sent("resumen"));
    Frames(1);
    EXPECT_FALSE(rec);  // the record goes either way
}

}  // namespace
}  // namespace bix::test
