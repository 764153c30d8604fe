/*
 * Builds three rows of letter keys and holds the string they type. Start gives each key its
 * characters and a reference back to this keypad; a pressed key comes back through Press, which
 * replaces the input with what Typed returns. Update copies the input to the label, so code that
 * changes the input can leave the label alone.
 */
#include "minigames/keypads/Keyboard.h"

#include "minigames/keypads/Keyboard_button.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/text/UnicodeText.h"

namespace bix {

std::string Keyboard::Typed(const std::string& input, const std::string& key) {
    if (key.empty() || key == "<") {
        if (input.empty()) return input;
        // Letters may be several UTF-8 bytes: for "añ" the loop drops the trailing byte B1, then
        // the lead byte C3 goes, leaving "a".
        std::string s = input;
        while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
        if (!s.empty()) s.pop_back();  // the lead byte of the last letter
        return s;                      // delete key
    }
    if (UnicodeText::CodePoints(input) >= kMaxLetters) return input;  // nine letters at most
    return input + key;
}

// "a,,b" gives "a", "" and "b", and the empty piece makes a delete key; a trailing comma adds
// nothing.
std::vector<std::string> Keyboard::SplitRow(const std::string& row) {
    std::vector<std::string> out;
    std::string piece;
    for (char c : row) {
        if (c == ',') {
            out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) out.push_back(piece);
    return out;
}

void Keyboard::Clear() {
    input.clear();
    if (input_text) input_text->set_text("");
}

void Keyboard::Start() {
    const std::string* rows[] = {&r1, &r2, &r3};
    Ref<GameObject>* parents[] = {&row1, &row2, &row3};
    for (int r = 0; r < 3; ++r) {
        std::vector<std::string> keys = SplitRow(*rows[r]);
        Transform* parent = *parents[r] ? &(*parents[r])->transform() : &transform();
        // The last row ends with the delete key, one and a half keys wide.
        float extra = (r == 2 && cancel) ? 1.5f : 0;
        // Seven letters and the delete key make 8.5 slots: the letters run from -390 to 234 and
        // the delete key is centred at 364.
        float count = static_cast<float>(keys.size()) + extra;
        for (size_t i = 0; i < keys.size(); ++i) {
            GameObject* key = Prefabs::Instantiate("Keypads/LetterKey", parent);
            if (!key) return;
            key->name = "Key" + keys[i];
            key->transform().localPosition = {(static_cast<float>(i) + 0.5f - count * 0.5f) * key_spacing, 0,
                                              0};
            key->transform().localScale = {1, 1, 1};
            if (auto* b = key->GetComponent<Keyboard_button>()) {
                b->no = keys[i];
                b->KeyPadControl = Ref<Keyboard>(this);
            }
        }
        if (r == 2 && cancel) {
            cancel->transform().SetParent(parent, false);
            cancel->transform().localPosition = {(count - 0.75f - count * 0.5f) * key_spacing, 0, 0};
        }
    }
}

void Keyboard::Update() {
    if (input_text) input_text->set_text(input);
}

}  // namespace bix
