/*
 * Edits `text` from the typed bytes while focused. Update applies the typing, drops the focus and
 * then submits; LateUpdate copies the result to the label, and Draw puts the caret after the
 * words. Focus is kept both here and in Input's `wantsText`, so it must change through SetFocus.
 */
#include "platform/ui/text_input.h"

#include "platform/content/describe.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/ui/hit_test.h"

#include <algorithm>

namespace qw {

namespace {

constexpr double kBlinkSeconds = 1.0;
constexpr float kCaretWidth = 3.0f;

bool BeginsCharacter(char byte)
{
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

bool IsControl(char byte)
{
    // Without the cast, a signed char would make every byte from 0x80 up count as a control.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

void EraseLastCharacter(std::string& text)
{
    while (!text.empty() && !BeginsCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

QW_DESCRIBE(TextInput)
{
    QW_FIELDS(text, maxLength, label, onChange, onSubmit, onFocus);
    QW_OPTIONAL_FIELDS(placeholder);
}

void TextInput::OnClick()
{
    if (!focused_)
        onFocus.Invoke();
    SetFocus(true);
}

void TextInput::SetFocus(bool focused)
{
    // Acting only on a change keeps an unfocused field that is disabled from clearing `wantsText`
    // for another.
    if (focused_ != focused)
        Input::Current().wantsText = focused_ = focused;
}

void TextInput::Update()
{
    if (!focused_)
        return;
    const Input& input = Input::Current();
    const std::string_view typed = input.TypedText();
    const size_t enter = typed.find(Input::kEnter);
    const bool touchedElsewhere = std::ranges::any_of(input.Touches(), [&](const Touch& touch) {
        if (touch.phase != TouchPhase::Began)
            return false;
        const SceneObject* touched = TopmostAt(touch.position);
        return !touched || !touched->IsWithin(Object());
    });

    // Typing before the enter key goes in first, so `onSubmit` listeners find the finished text;
    // what follows it in the same frame is dropped.
    Edit(typed.substr(0, enter));
    if (touchedElsewhere || enter != typed.npos)
        SetFocus(false);
    if (enter != typed.npos)
        onSubmit.Invoke();
}

void TextInput::Edit(std::string_view typed)
{
    const std::string before = text;
    bool fits = true;
    for (const char byte : typed) {
        // Decided at the first byte and kept for the rest, so a character is not cut in half: with
        // `maxLength` 2 and "ab" typed, both bytes of "é" are dropped.
        if (BeginsCharacter(byte))
            fits = std::ranges::count_if(text, BeginsCharacter) < maxLength;
        if (byte == Input::kBackspace)
            EraseLastCharacter(text);
        else if (fits && !IsControl(byte))
            text += byte;
    }
    if (text != before)
        onChange.Invoke();
}

void TextInput::LateUpdate()
{
    // Tags are turned off so that typed ones show as plain letters.
    label->rich = false;
    label->text = text;
    if (placeholder)
        placeholder->SetEnabled(text.empty() && !focused_);
}

void TextInput::Draw(DrawList& list, const Look& look) const
{
    if (!focused_ || std::fmod(Time::RealNow(), kBlinkSeconds) > kBlinkSeconds / 2)
        return;
    const Rect words = label->Fitted().Place(label->Object().LocalRect());
    const Rect caret =
        Rect::Around({words.max.x + kCaretWidth, words.Center().y}, {kCaretWidth, label->fontSize * 1.1f});
    list.AddRect(look.ToWorld(label->Object()), caret, {label->color * look.tint});
}

} // namespace qw
