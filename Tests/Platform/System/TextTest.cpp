/*
 * Checks that text survives the way from bytes to characters and back, whole or in pieces, and
 * that line splitting, escaping and INI edits touch nothing else. TTextFile, which loads a file at
 * once, serves as the measure for TUtf8Text, which hands it out piece by piece. Several inputs are
 * about 1 MiB long or more, so that characters and changes fall between two reads.
 */
#include "Platform/System/IniFile.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"
#include "Support/FolderTest.h"

namespace Ox {
namespace {

using Text = TFolderTest;
using namespace Qt::StringLiterals;

TEST_F(Text, AnyBytesAreWrittenBackAsTheyWere) {
    // The inputs include broken sequences, since even those have to come back byte for byte. In
    // the last one, 1,048,575 letters put a four-byte character across the 1 MiB mark.
    const QByteArray files[] = {
        "caf\xc3\xa9 \xff\xc3\x28\xed\xa0\x80\xf4\x8f\xb8\x81\0\r\r\n\xe2\x82"_ba,
        "\xef\xbb\xbf\xef\xbb\xbftwo marks"_ba,
        "\xff\xfe"
        "a\0\x00\xd8"
        "b\0odd"_ba,
        "\xfe\xff\0a\0\n"_ba,
        "\x81\x8d\xe4"_ba,
        QByteArray((1 << 20) - 1, 'x') + "\xf0\x9f\x98\x80\xff",
    };
    for (const int codePage : {65001, 1252}) {
        for (const QByteArray& bytes : files) {
            Write("in", bytes);
            const TTextFile whole = TTextFile::Load("in", {codePage});
            whole.Save("out");
            EXPECT_TRUE(Read("out") == bytes) << codePage << ' ' << bytes.left(40).toHex().constData();

            // Piece by piece, the same text as UTF-8, and written back the same, also by a second reader while the
            // first one reads on.
            TUtf8Text first = TUtf8Text::FromFile("in", {codePage});
            first.Next();
            // The second reader is taken after the first has moved on, yet it must begin at the
            // start, as its pieces are compared with the whole text.
            TUtf8Text pieces = first.Reader();
            QByteArray utf8;
            TTextWriter writer("out", pieces.Encoding(), pieces.HasBOM());
            for (QByteArrayView piece; !(piece = pieces.Next()).isEmpty();) {
                first.Next();
                utf8 += piece;
                writer.Write(piece);
                // An empty write between two pieces must add nothing, nor disturb a character that
                // the pieces split.
                writer.Write(QStringView());
            }
            writer.Commit();
            const std::string where =
                QByteArray::number(codePage).toStdString() + ' ' + bytes.left(40).toHex().toStdString();
            EXPECT_TRUE(utf8 == ToUtf8(whole.Text)) << where;
            if (!whole.Text.isValidUtf16())
                continue; // Which no search takes, and nothing writes back.
            EXPECT_TRUE(FromUtf8(utf8) == whole.Text) << where << ' ' << utf8.toHex().constData();
            EXPECT_TRUE(Read("out") == bytes) << where;
        }
    }
}

TEST_F(Text, ALongFileIsNeverCutInsideACharacter) {
    // Nine bytes, so that the blocks end at every place in them.
    const QString text = u"ä€😀"_s.repeated(300'000);
    // The characters take 2, 3 and 4 bytes, which makes 2.7 million bytes in all.
    Write("in", text.toUtf8());
    EXPECT_TRUE(TTextFile::Load("in").Text == text);
}

TEST_F(Text, AFileThatChangesWhileItIsReadInPiecesIsRefused) {
    // The byte beyond 1 MiB leaves something to read after the first piece.
    Write("in", QByteArray((1 << 20) + 1, 'a'));
    TUtf8Text text = TUtf8Text::FromFile("in");
    text.Next();
    // The new content is one byte shorter. From here on the open text refuses both the next piece
    // and another reader.
    Write("in", QByteArray(1 << 20, 'b'));
    EXPECT_THAT([&] { text.Next(); }, ThrowsText("changed while it was being read"));
    EXPECT_THAT([&] { text.Reader(); }, ThrowsText("changed while it was being read"));
}

TEST_F(Text, AnsiIsTheCodePageOfTheSettings) {
    AddSettings("host.ini", "[Host]\nAnsiCodePage=1252");
    Write("in", "\xe4\x80");
    EXPECT_EQ(TTextFile::Load("in").Text, "ä€");
    // The code page has no such character as the second one, and its two UTF-16 units become one
    // question mark, not two.
    TTextFile{"ä😀", TEncoding::Ansi(), true}.Save("out");
    EXPECT_EQ(Read("out"), "\xe4?");
}

TEST_F(Text, SplitsAtEveryKindOfLineBreak) {
    // A carriage return with a line feed is one break, and each of them alone is one as well. The
    // break at the very end starts no further line.
    EXPECT_THAT(SplitLines(u"a\r\n\rb\n\nc\n"), ElementsAre("a", "", "b", "", "c"));
    EXPECT_EQ(JoinLines(SplitKeepingBreaks(u"a\r\n\rb\nc")), "a\r\n\rb\nc");
}

TEST_F(Text, APlainLineIsOneThatEscapingLeavesAsItIs) {
    // The log writes a plain line as it is, so each unit that it lets through must be one that needs no escape.
    int plainUnits = 0;
    // The counter is wider than 16 bits, because a char16_t would wrap from 0xFFFF to 0 and the
    // loop would never end.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        // The x behind it makes each surrogate an unpaired one.
        const QString text = QString(QChar(char16_t(unit))) + "x";
        if (IsPlainLine(text)) {
            ++plainUnits;
            EXPECT_EQ(EscapeControls(text), text) << uint(unit);
        }
    }
    // All but the 65 control characters and the 2,048 surrogates.
    EXPECT_EQ(plainUnits, 0x10000 - 65 - 0x800);
    EXPECT_TRUE(IsPlainLine(u"Name = value \u00e9\u00a0\ufffd ~"));
    for (const QString& text : {u"a\tb"_s, u"a\nb"_s, u"a\r"_s, u"\x1b[31m"_s, u"\U0001F600"_s})
        EXPECT_FALSE(IsPlainLine(text)) << text.toStdString();
    QString raw = "a";
    // The letter z is plain as text, but appended as a raw byte it is kept in a form that needs
    // escaping.
    AppendRawByte(raw, 'z');
    EXPECT_FALSE(IsPlainLine(raw));
}

TEST_F(Text, AnIniWriteChangesOnlyItsOwnLines) {
    const auto utf16 = [](const QString& text) { return TEncoding::UTF16().Encode(u"\uFEFF"_s + text); };
    // The old value, the commented-out key, the blank line, the spaced section name and the
    // missing last line break are all there to be kept or handled.
    Write("a.ini", utf16("; top\n[One]\nKey = old\n;gone=1\nDrop=1\n\n; about two\n[Two]\nx=1\n[ three ]\nlast=1"));
    TTolvikIniFile ini("a.ini");
    EXPECT_EQ(ini.ReadString("ONE", "key"), "old");
    EXPECT_FALSE(ini.ValueExists("One", ";gone"));

    // Names match in any case, and the line keeps its own spelling and spacing. The value may hold
    // an equals sign, since only the first one on a line separates.
    ini.WriteString("one", "KEY", "ä=1");
    // A new key goes behind the section's last entry and before the blank line, not at the end of
    // the file.
    ini.WriteString("One", "Added", "2");
    ini.DeleteKey("One", "drop");
    // The section goes with its entries, while the comment above its heading belongs to the
    // section before and stays.
    ini.EraseSection("two");
    ini.WriteString("Four", "k", "v");
    ini.UpdateFile();
    EXPECT_EQ(Read("a.ini"),
              utf16("; top\n[One]\nKey = ä=1\n;gone=1\nAdded=2\n\n; about two\n[ three ]\nlast=1\n[Four]\nk=v\n"));
}

TEST_F(Text, AnIniWriteCannotMakeOtherEntries) {
    TTolvikIniFile ini("new.ini");
    // Written as they are, these would read back as something else: a line break starts another
    // entry, a bracket ends or opens a heading, and an equals sign moves the end of the key.
    const std::array<const char*, 3> cases[] = {
        {"s", "k", "1\nadmin=1"}, {"s]\r[t", "k", "1"}, {"s", "a=b", "1"}, {"s", "[t]", "1"}, {"s", " ", "1"}};
    for (const auto& each : cases)
        EXPECT_THAT([&] { ini.WriteString(each[0], each[1], each[2]); }, ThrowsText("INI"));
    // Not even the section "s" exists, so the refusal comes before any change.
    EXPECT_THAT(ini.ReadSections(), IsEmpty());
}

} // namespace
} // namespace Ox
