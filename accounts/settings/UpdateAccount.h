#pragma once
#include <string>

#include "accounts/AccountForms.h"
#include "accounts/signup/Registro.h"

namespace bix {

// The profile editor of a registered player, over the whole menu: it loads the stored profile (name,
// gender, birth date, country, profession, studies), checks the answers with the sign-up form's checks
// and sends them back with the e-mail and the form token it was given, which keep the account's
// address and password as they are. Only "correcto" is a saved profile: the name is kept locally only
// then; any other answer is shown as refused and the form stays as typed. It also asks for a
// password-reset mail.
class UpdateAccount : public Registro {
public:
    static constexpr const char* kPrefab = "UpdateAccount";

    Ref<GameObject> server_error;      // the load or the save could not reach the service
    Ref<LocalizedLabel> save_refused;  // the service answered but did not save
    Ref<GameObject> Cargando, content;
    Ref<LocalizedLabel> change_pass_label;
    std::string m, n, p;  // the loaded e-mail, name and password token

    void Start() override;
    bool CheckName();  // the editor's own word list
    void ClickUpdateAccount() { UPDATE_DATA(); }
    void UPDATE_DATA();
    void BackToMenu();
    void ChangePassword();
    bool loaded() const { return loaded_; }
    const MethodTable& Methods() const override;

private:
    Routine GimmeInfo();
    Routine UpdateTheAccount();
    Routine GetPass();
    void Fill(const AccountForms::StoredProfile& stored);
    void LoadFailed();
    bool loaded_ = false, asking_ = false;
};

}  // namespace bix
