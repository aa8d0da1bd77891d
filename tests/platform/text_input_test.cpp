// Text entries: byte limits in Shift-JIS that never split a character, the
// kinds of entry, editing keys and the typing / confirmed / cancelled states.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/services.h"
#include "tests/platform/platform_fixtures.h"

#include <string>

namespace {

using platform_internal::EditKey;
using platform_test::HeadlessSession;

// The buffer starts non-empty, and the returned count must equal the length of what was written,
// so a count that includes the terminator or disagrees with the text fails; outBytes must not
// exceed 64.
std::string TextOf(int handle, int outBytes = 64) {
    char out[64] = "unchanged";
    int n = GetTextInput(handle, out, outBytes);
    EXPECT_EQ(n, int(std::string(out).size()));
    return out;
}

// An entry of the given kind, active and typing.
struct Entry {
    // The flags follow CreateTextInput's order as the tests use them: Escape may cancel,
    // single-byte characters only, digits only.
    explicit Entry(int maxBytes, int cancel = 0, int single = 0, int digits = 0)
        : handle(CreateTextInput(maxBytes, cancel, single, digits)) {
        // Activation makes injected typing and keys reach this entry; the destructor frees the
        // handle, so each Entry starts empty.
        ActivateTextInput(handle);
    }
    ~Entry() { DeleteTextInput(handle); }
    int handle;
};

TEST(TextInput, LimitsCountShiftJisBytesAndNeverSplitACharacter) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    struct Case {
        int maxBytes;
        const char* typed;     // UTF-8, typed in one go
        const char* expected;  // Shift-JIS
    } cases[] = {
        {5, "あいう", "\x82\xA0\x82\xA2"},       // a third kana would need bytes 5 and 6
        {5, "aあいう", "a\x82\xA0\x82\xA2"},     // exactly full
        {3, "ｱｲｳｴ", "\xB1\xB2\xB3"},            // half-width kana are one byte each
        {4, "①～x", "\x87\x40\x81\x60"},
        {0, "a", ""},
    };
    for (const Case& c : cases) {
        Entry e(c.maxBytes);
        // The whole string arrives at once and characters are taken until the next would pass
        // maxBytes: at 5 bytes two 2-byte kana fit (4 bytes) and the third is refused whole.
        InjectTextInput(c.typed);
        EXPECT_EQ(TextOf(e.handle), c.expected) << c.typed << " into " << c.maxBytes;
    }

    Entry preset(5);
    // SetTextInput is cut at the limit as well, keeping 4 of the 6 bytes instead of splitting the
    // third kana.
    SetTextInput(preset.handle, "\x82\xA0\x82\xA2\x82\xA4");   // あいう, 6 bytes
    EXPECT_EQ(TextOf(preset.handle), "\x82\xA0\x82\xA2");
    // Four bytes leave room for 3 characters' bytes plus the terminator, so only the first 2-byte
    // kana fits.
    EXPECT_EQ(TextOf(preset.handle, 4), "\x82\xA0") << "reading into 4 bytes keeps whole characters";
    InjectTextInput("z");
    // The entry holds 4 of its 5 bytes, so the one-byte z still fits.
    EXPECT_EQ(TextOf(preset.handle), "\x82\xA0\x82\xA2z");
}

TEST(TextInput, SingleByteAndDigitEntriesRejectOtherCharacters) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    Entry single(20, 0, 1, 0);
    InjectTextInput("aあｱ1！ b");
    // ASCII and half-width kana (ｱ as 0xB1) are kept; full-width あ and ！ are dropped.
    EXPECT_EQ(TextOf(single.handle), "a\xB1" "1 b");
    Entry digits(20, 0, 0, 1);
    InjectTextInput("a1b2３-4\t");
    // Only ASCII 0 to 9 are kept: the full-width ３, the minus and the tab are dropped.
    EXPECT_EQ(TextOf(digits.handle), "124");
}

TEST(TextInput, EditingKeysMoveByWholeCharacters) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    Entry e(50);
    InjectTextInput("aあb");
    using platform_internal::TextInputEditKey;
    TextInputEditKey(EditKey::Left);
    // After Left the cursor stands before b, and Backspace takes the whole character before it.
    TextInputEditKey(EditKey::Backspace);               // removes both bytes of あ
    EXPECT_EQ(TextOf(e.handle), "ab");
    TextInputEditKey(EditKey::Home);
    InjectTextInput("い");
    // Typing at Home leaves the cursor after い, so Right passes a and Delete takes b.
    TextInputEditKey(EditKey::Right);
    TextInputEditKey(EditKey::Delete);                  // removes b
    EXPECT_EQ(TextOf(e.handle), "\x82\xA2" "a");
    TextInputEditKey(EditKey::End);
    TextInputEditKey(EditKey::Right);                   // already at the end
    TextInputEditKey(EditKey::Delete);
    InjectTextInput("!");
    EXPECT_EQ(TextOf(e.handle), "\x82\xA2" "a!");
    TextInputEditKey(EditKey::Home);
    TextInputEditKey(EditKey::Backspace);               // already at the start
    EXPECT_EQ(TextOf(e.handle), "\x82\xA2" "a!");
}

TEST(TextInput, EnterConfirmsAndEscapeCancelsOnlyWhenAllowed) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    Entry fixed(10, 0);
    // Key 0 is ignored because this entry was made without cancel; key 1 confirms it (state 1),
    // and a cancellable entry goes to state 2 instead.
    InjectTextInputKey(0);
    EXPECT_EQ(TextInputState(fixed.handle), 0) << "cancel not allowed";
    InjectTextInputKey(1);
    EXPECT_EQ(TextInputState(fixed.handle), 1);
    InjectTextInput("x");
    EXPECT_EQ(TextOf(fixed.handle), "") << "a confirmed entry takes no more typing";
    ActivateTextInput(fixed.handle);
    EXPECT_EQ(TextInputState(fixed.handle), 0) << "reactivated";

    Entry cancellable(10, 1);
    InjectTextInputKey(0);
    EXPECT_EQ(TextInputState(cancellable.handle), 2);

    // A negative handle and a deleted one both report -1.
    EXPECT_EQ(TextInputState(-1), -1);
    int gone = CreateTextInput(5, 0, 0, 0);
    DeleteTextInput(gone);
    EXPECT_EQ(TextInputState(gone), -1);
}

TEST(TextInput, KeysWaitWhileTheInputMethodComposes) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    Entry e(10);
    // While composition text is pending, Enter goes to the input method and the entry stays
    // typing.
    platform_internal::TextInputCompose("かん", 2);
    InjectTextInputKey(1);
    EXPECT_EQ(TextInputState(e.handle), 0) << "Enter belongs to the composition";
    ClearScreen();
    DrawTextInput(10, 10, e.handle);
    int ink = 0;
    // Counts non-black pixels over the 800 x 600 back buffer, ignoring the top byte.
    for (int i = 0; i < 800 * 600; ++i) ink += (BackBufferPixels()[i] & 0xFFFFFF) != 0;
    EXPECT_GT(ink, 20) << "composition drawn";
    // Composing an empty string ends the composition, after which typing and Enter reach the entry
    // again.
    platform_internal::TextInputCompose("", 0);
    InjectTextInput("漢");
    InjectTextInputKey(1);
    EXPECT_EQ(TextInputState(e.handle), 1);
    EXPECT_EQ(TextOf(e.handle), "\x8A\xBF");
}

}  // namespace
