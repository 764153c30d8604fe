#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class InputField;
class Label;
class LocalizedLabel;
class ListOfStrings;

// The two-step sign-up form. Step 1 (name, e-mail, password, the privacy tick and the mail-consent
// tick) makes an e-mail account, or upgrades the player's anonymous account when there is one, so a
// player never ends with two. Step 2 (birth date, gender, country, profession, studies) saves the
// profile and links the e-mail to the game backend before the app starts again.
class Registro : public Component {
public:
    bool popFinTuto = false;
    bool acepta_LOPD = false, acepta_Mail = false;
    Ref<GameObject> tick_LOPD, tick_MAIL;
    Ref<InputField> name_input, mail_input, pass_input;
    Ref<LocalizedLabel> name_errorLog, mail_errorLog, pass_errorLog, step1_errorLog;
    Ref<GameObject> AccountBtn, AccountLoad, closeBtn;
    Ref<GameObject> paso1, paso2;
    // Step 2.
    std::string gender_input = "null";
    std::string pais_input = "null", job_input = "null", estudios_input = "null";
    int day = -1, month = -1, year = -1;
    Ref<Label> date_label, pais_label, job_label, estudios_label;
    std::vector<Ref<GameObject>> gender_marks;  // woman, man, other
    Ref<LocalizedLabel> gender_errorLog, date_errorLog, pais_errorLog, job_errorLog, estudios_errorLog,
        step2_errorLog;
    Ref<GameObject> RegisterBtn, RegisterLoad;
    Ref<ListOfStrings> picker;
    Ref<GameObject> pickerPanel;
    std::vector<std::string> paises, profesiones, estudios;  // the keys of each list
    int linkTries = 3;  // a failed backend link is asked again at most this often
    // On the end-of-tutorial pop: each profile answer is reported (0 gender, 1 birth date, 2 country,
    // 3 job, 4 studies), and the form's end hands back to the pop instead of starting the app again.
    std::function<void(int slot)> onAnswer;
    std::function<void()> onDone;

    static constexpr const char* kStep2Pending = "Registro2_block";

    void Start() override;
    bool CheckName();
    bool CheckMail();
    bool CheckPass();
    bool Check_LOPD();
    void CheckUncheck_LOPD();
    void CheckUncheck_MAIL();
    void PASO1_REGISTRO();
    void NextStep();

    void set_gender(int type);  // 1 woman, -1 man, 0 other
    void set_day(int n);
    void set_month(int n);
    void set_year(int n);
    void SendInput(const std::string& category, const std::string& key);
    bool CheckGender();
    bool CheckDate();
    bool CheckPais();
    bool CheckJob();
    bool CheckEstudios();
    void PASO2_REGISTRO();
    void SkipRegistro2();
    void OpenDate(int part);  // 0 day, 1 month, 2 year
    void OpenPais();
    void OpenJob();
    void OpenEstudios();
    void CloseAll();
    void Close();
    void Finish();  // the app starts again into the account
    void Answered(int slot);
    static std::vector<int> YearsOffered(int currentYear);  // 1900 .. current - 19
    bool busy() const { return paso1_lock_ || paso2_lock_; }
    const MethodTable& Methods() const override;

protected:
    void Step2Busy(bool on);
    void Mark(const Ref<LocalizedLabel>& l, const std::string& error);
    bool paso2_lock_ = false;

private:
    Routine SubmitInfo();    // a new e-mail account
    Routine SubmitInfo_2();  // the upgrade of the anonymous account
    Routine Notices(int id, const std::string& mail);
    Routine UpdateInfo();
    Routine FetchLists();
    void OpenTerms(const std::string& category, const std::vector<std::string>& keys,
                   const Ref<Label>& label);
    void Step1Busy(bool on);
    void LinkBackend(int triesLeft);
    bool paso1_lock_ = false;
    bool linkDone_ = false, profileDone_ = false, finished_ = false;
    int datePart_ = 0;
    std::string mail_, pass_;
};

}  // namespace bix
