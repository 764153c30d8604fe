#include "localservice/LogrosRequests.h"

#include "localservice/CommaWriter.h"
#include "localservice/Players.h"

namespace bix::localservice {

void LogrosRequests::Register(FormRouter& router) {
    router.Add("/Logros/get", [this](const FormFields& f) { return Get(f); });
}

std::string LogrosRequests::Get(const FormFields& form) {
    Database& db = ctx_.db();
    auto id = Players::FromForm(db, form, "idUser");
    auto logro = form.Int("idLogro");
    if (!id || !logro || *logro < 0) return {};
    struct Progress {
        int64_t tier = 0, progreso = 0;
    };
    auto row = db.QueryFirst<Progress>("SELECT tier, progreso FROM logros WHERE player = ? AND logro = ?",
                                       {*id, *logro}, [](const Row& r) { return Progress{r.Int64(0), r.Int64(1)}; });
    if (!row) return {};
    Progress p = row->value_or(Progress{});
    return CommaWriter().Int(p.tier).Int(p.progreso).str();
}

}  // namespace bix::localservice
