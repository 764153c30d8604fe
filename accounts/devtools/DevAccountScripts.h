#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class Label;

// Developer tools for the account requests, on the developer panel only (never in a player's path):
// a test login, a test account creation and a test profile update against the data service, and a
// clean-up of a localised list. The test account comes from the settings "dev-test-mail",
// "dev-test-password" and "dev-test-id" (or the same command-line options): nothing is built in, and
// without them the tool says so and sends nothing. Each tool logs its result and shows it on `output`.
class DevAccountScript : public Component {
public:
    Ref<Label> output;

protected:
    void Report(const std::string& line);
    // The test account's mail and password, or false (reported) when a setting is missing.
    bool TestAccount(std::string& mail, std::string& pass);
};

class LogScript : public DevAccountScript {
public:
    void Run() { StartCoroutine(SubmitInfo()); }
    const MethodTable& Methods() const override;

private:
    Routine SubmitInfo();
};

class CreateUserScript : public DevAccountScript {
public:
    void Run() { StartCoroutine(SubmitInfo()); }
    const MethodTable& Methods() const override;

private:
    Routine SubmitInfo();
};

class UpdateLogScript : public DevAccountScript {
public:
    void Run() { StartCoroutine(SubmitInfo()); }
    const MethodTable& Methods() const override;

private:
    Routine SubmitInfo();
};

// Prints the translation of `toOptimize` (a comma-separated list) cleaned up: entries with an accent
// or a "ñ" left out, each entry once, sorted; in Spanish and then in English. The player's language is
// put back afterwards.
class OptimizeTextList : public DevAccountScript {
public:
    std::string toOptimize = "Dev/list_sample";

    void Run();
    void English();
    void PRINT();
    void Restore();
    // The clean-up of one translation: each kept entry followed by ",".
    static std::string Optimize(std::string_view translation);
    const MethodTable& Methods() const override;

private:
    std::string before_;
};

}  // namespace bix
