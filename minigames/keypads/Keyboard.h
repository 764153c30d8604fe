#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;

// The on-screen letter keypad: three rows of letter keys from comma-separated lists, and a delete key
// at the end of the last row. The typed text holds up to nine letters.
class Keyboard : public Component {
public:
    static constexpr size_t kMaxLetters = 9;

    std::string input;
    Ref<Label> input_text;
    std::string r1, r2, r3;  // the keys of each row, comma-separated
    Ref<GameObject> row1, row2, row3;
    Ref<GameObject> cancel;   // the delete key
    float key_spacing = 104;  // UI pixels between keys

    // What a key does to the typed text: a letter is appended below nine letters (counted as
    // characters, not bytes), an empty key or "<" deletes the last letter.
    static std::string Typed(const std::string& input, const std::string& key);
    static std::vector<std::string> SplitRow(const std::string& row);  // on ",", kept as they are

    void Press(const std::string& key) { input = Typed(input, key); }
    void Clear();

    void Start() override;
    void Update() override;
};

}  // namespace bix
