#include "Support/ProjectTest.h"

#include <QRegularExpression>
#include <QStandardPaths>

namespace Ox {
namespace {

// Perl finds the matches with the options that the actions pass. It has no notion of CR alone ending a line, so the
// script says in its own words what the actions' expressions do: CR, LF and CRLF end a line, `.` stops at either, `^`
// never falls between the CR and the LF of a line, and after an empty match the search goes on from the next
// character, a CRLF counting as one.
const char* const PeerScript = R"perl(
use strict;
use warnings;
use Encode qw(decode encode);
use re 'eval';
use feature 'unicode_strings';

our $at;

sub ForLineBreaks {
    my ($pattern) = @_;
    my ($result, $inClass) = ('', 0);
    while ($pattern =~ /\G(\\.|\[\^?\]?|.)/gcs) {
        my $token = $1;
        if ($inClass) {
            $inClass = 0 if $token eq ']';
        } elsif ($token =~ /^\[/) {
            $inClass = 1;
        } else {
            $token = {'^' => '(?:^|(?<=\r)(?!\n|\z))', '$' => '(?=[\r\n]|\z)', '.' => '[^\r\n]'}->{$token} // $token;
        }
        $result .= $token;
    }
    return $result;
}

local $/;
open my $in, '<:raw', $ARGV[0] or die;
my @fields = split /\0/, <$in>, -1;
pop @fields;
open my $out, '>:raw', $ARGV[1] or die;
while (my ($pattern, $flags, $replacement, $subject) = splice @fields, 0, 4) {
    my $text = decode('UTF-8', $subject);
    # Characters in bytes, where they fit, have their places counted without walking the text.
    utf8::downgrade($text, 1);
    my $re = ForLineBreaks(decode('UTF-8', $pattern));
    my $any = $flags eq 'i' ? qr/$re/mi : qr/$re/m;
    my $longer = qr/\G$any(?(?{ pos() == $at })(*FAIL))/;
    my ($position, $copied, $count, $result) = (0, 0, 0, '');
    my $take = sub {
        my ($start, $end) = @_;
        my $found = substr($text, $start, $end - $start);
        $result .= substr($text, $copied, $start - $copied) . ($replacement =~ s/\$&/$found/gr);
        ($copied, $position) = ($end, $end);
        ++$count;
    };
    while (1) {
        pos($text) = $position;
        last unless $text =~ /$any/gc;
        $take->($-[0], $+[0]);
        next if $-[0] < $+[0];
        ($at, pos($text)) = ($position, $position);
        if ($text =~ /$longer/gc) {
            $take->($-[0], $+[0]);
            next;
        }
        last if $position >= length $text;
        $position += substr($text, $position, 2) eq "\r\n" ? 2 : 1;
    }
    print $out "$count\0", encode('UTF-8', $result . substr($text, $copied)), "\0";
}
)perl";

QString Quoted(const QString& text) {
    return '\'' + QString(text).replace('\'', "''") + '\'';
}

struct TPeerCase {
    QString Pattern;
    bool IgnoreCase;
    QString Replacement;
    QByteArray Subject;
};

struct TPeerResult {
    int Count;
    QByteArray Text;
};

/// The same table through Text Find / Replace, Text Replace (Deprecated) and Perl.
class PerlPeer : public TProjectTest {
protected:
    void SetUp() override {
        FPerl = QStandardPaths::findExecutable("perl");
        if (FPerl.isEmpty())
            GTEST_SKIP() << "Perl is not installed";
    }

    std::vector<TPeerResult> AskPerl(const std::vector<TPeerCase>& cases) {
        QByteArray input;
        for (const TPeerCase& each : cases)
            input += each.Pattern.toUtf8() + '\0' + (each.IgnoreCase ? "i" : "") + '\0' + each.Replacement.toUtf8() +
                     '\0' + each.Subject + '\0';
        Write("cases", input);
        Write("peer.pl", PeerScript);
        const TProgramResult run = RunProgram(FPerl, {Path("peer.pl"), Path("cases"), Path("answers")});
        EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
        const QList<QByteArray> fields = Read("answers").split('\0');
        std::vector<TPeerResult> results;
        for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
            results.push_back({fields[i].toInt(), fields[i + 1]});
        return results;
    }

    static int CountIn(const TRun& run, const QString& pattern) {
        const QStringList lines = run.Log.filter(QRegularExpression(pattern));
        return lines.isEmpty() ? -1 : QRegularExpression("\\d+").match(lines.back()).captured().toInt();
    }

    QString FPerl;
};

const QString Patterns[] = {
    R"([ \t]*$)",
    "$",
    "^",
    "x*",
    "c?",
    R"(\b)",
    "^$",
    R"(\s+$)",
    R"(^\w+$)",
    "(?<=a)b",
    R"(b(?!c))",
    R"((?<![a-z])\d+)",
    "cat|category|dog",
    "(?i)straße|É",
    "é+",
    R"(\w+)",
    ".",
    "a.c",
    "(a)|b|",
    R"(\r?\n)",
    "(?m)^ +",
    R"(\W)",
    "[^a-z]+",
    "(?:x|^)",
};

const QByteArray Subjects[] = {
    "",
    "abc",
    "a  \nb\t\n",
    "a  \r\nb\t\r\n  \r\n",
    "line1\r\nline2 12\rab3 a4",
    "Ünïcödé straße ÉTÉ été\n",
    "cat category dog\r\n",
    "\n\n",
    "\r\n\r\n",
    "ab\rcd\rabc\r",
    " x b xx \r\n",
};

/// More than the piece of a file that is searched at once, with a CRLF across the end of the first piece.
QByteArray LargeSubject() {
    const QByteArray line = "é x" + QByteArray(1000, 'x') + "  \r\n";
    QByteArray text;
    while (text.size() + line.size() < (1 << 20))
        text += line;
    text += QByteArray((1 << 20) - 3 - text.size(), 'y') + "  \r\n";
    return text + line.repeated(20) + "é";
}

TEST_F(PerlPeer, MatchesAndReplacesAsPerlDoes) {
    std::vector<TPeerCase> cases;
    for (const QString& pattern : Patterns)
        for (const QByteArray& subject : Subjects)
            for (const bool ignoreCase : {false, true})
                cases.push_back({pattern, ignoreCase, "<$&>", subject});
    for (const QString pattern : {R"([ \t]*$)", "^", R"(\s+$)", "(?<=y) +", R"(\r?\n)", "é$"})
        cases.push_back({pattern, false, "<$&>", LargeSubject()});
    const std::vector<TPeerResult> expected = AskPerl(cases);
    ASSERT_EQ(expected.size(), cases.size());

    for (size_t i = 0; i < cases.size(); ++i) {
        const TPeerCase& each = cases[i];
        const std::string where =
            (each.Pattern + " in \"" + QString::fromUtf8(each.Subject) + (each.IgnoreCase ? "\" i" : "\""))
                .toStdString();
        Write("a", each.Subject);
        const TRun run = RunStep("action.text.findreplace",
                                 "SearchString: " + Quoted(each.Pattern) +
                                     ", SourcePath: a, MatchRegExpr: true, "
                                     "ReplacementMode: trDestinationFile, DestinationFile: b, Substitute: true, "
                                     "ExpandVarsWhenReplacing: false, ReplacementText: '<$&>', CaseSensitive: " +
                                     (each.IgnoreCase ? "false" : "true"));
        EXPECT_THAT(run, Succeeds()) << where;
        EXPECT_EQ(CountIn(run, "^info: (Found|No match)"), expected[i].Count) << where;
        EXPECT_EQ(Read("b"), expected[i].Text) << where;
    }
}

// Perl reads the UTF-16 of the file unit by unit, a pair of surrogates as one character and a lone surrogate as a
// character of its own, and writes it back the same way.
const char* const Utf16PeerScript = R"perl(
no warnings;
my ($file, $pattern, $replacement, $order, $answer) = @ARGV;
utf8::decode($pattern);
open my $in, '<:raw', $file or die;
local $/;
my $bytes = <$in>;
my $mark = substr($bytes, 0, 2, '');
my $text = join '', map { chr } unpack("$order*", $bytes);
$text =~ s/([\x{D800}-\x{DBFF}])([\x{DC00}-\x{DFFF}])/chr(0x10000 + (ord($1) - 0xD800) * 0x400 + ord($2) - 0xDC00)/ge;
my $count = () = $text =~ /$pattern/gm;
$text =~ s/$pattern/$replacement/gm;
open my $out, '>:raw', $answer or die;
my @units = map { my $c = ord; $c < 0x10000 ? $c : (0xD800 + (($c - 0x10000) >> 10), 0xDC00 + ($c & 0x3FF)) } split //, $text;
print $out "$count\0", $mark, pack("$order*", @units);
)perl";

TEST_F(PerlPeer, KeepsTheLoneSurrogatesOfUtf16AsTheyAre) {
    Write("peer.pl", Utf16PeerScript);
    const auto unit = [](char16_t code) { return QString(QChar(code)); };
    const QString subjects[] = {
        "ab" + unit(0xD800) + "ab",
        unit(0xDC00) + "x ab\nab" + unit(0xDBFF),
        "a" + unit(0xDFFF) + "b\n" + unit(0xD83D) + unit(0xDE00) + "é b",
    };
    const QString patterns[] = {"ab", "b+", R"(\w+)", "(?<=a)b", "^a", "b$", R"(\bb)", "é|x", "x*", R"(\b)", "$"};
    for (const bool bigEndian : {false, true}) {
        const TEncoding encoding = bigEndian ? TEncoding::UTF16BigEndian() : TEncoding::UTF16();
        for (const QString& subject : subjects) {
            for (const QString& pattern : patterns) {
                const std::string where = (pattern + (bigEndian ? " in BE" : " in LE")).toStdString();
                Write("a", encoding.ByteOrderMark() + encoding.Encode(subject));
                const TProgramResult peer = RunProgram(
                    FPerl, {Path("peer.pl"), Path("a"), pattern, "<>", bigEndian ? "n" : "v", Path("answer")});
                ASSERT_EQ(peer.ExitCode, 0) << peer.Errors.toStdString();
                const TRun run = RunStep("action.text.findreplace",
                                         "SearchString: " + Quoted(pattern) +
                                             ", SourcePath: a, MatchRegExpr: true, ReplacementMode: trOriginalFile, "
                                             "ReplacementText: '<>'");
                ASSERT_THAT(run, Succeeds()) << where;
                const QByteArray answer = Read("answer");
                EXPECT_EQ(CountIn(run, "^info: (Found|No match)"), answer.first(answer.indexOf('\0')).toInt()) << where;
                EXPECT_EQ(Read("a"), answer.sliced(answer.indexOf('\0') + 1)) << where;
            }
        }
    }
}

TEST_F(PerlPeer, TheDeprecatedReplaceAlwaysIgnoresCase) {
    std::vector<TPeerCase> cases;
    for (const QString& pattern : Patterns)
        for (const QByteArray& subject : Subjects)
            cases.push_back({pattern, true, "<>", subject});
    const std::vector<TPeerResult> expected = AskPerl(cases);
    ASSERT_EQ(expected.size(), cases.size());

    for (size_t i = 0; i < cases.size(); ++i) {
        const TPeerCase& each = cases[i];
        const std::string where = (each.Pattern + " in \"" + QString::fromUtf8(each.Subject) + '"').toStdString();
        Write("a", each.Subject);
        const TRun run = RunStep("action.textfile.replace", "SearchText: " + Quoted(each.Pattern) +
                                                                ", Filename: a, NewFileName: b, DoReplaceText: true, "
                                                                "MatchRegularExpression: true, WriteBOM: false, "
                                                                "ReplaceText: '<>'");
        EXPECT_THAT(run, Succeeds()) << where;
        EXPECT_EQ(CountIn(run, "matches found"), expected[i].Count) << where;
        EXPECT_EQ(Read("b"), expected[i].Text) << where;
    }
}

} // namespace
} // namespace Ox
