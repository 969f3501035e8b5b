/*
 * Builds the property pages of the checksum and file compare actions by tying controls to action
 * properties by name. The checksum pages share one constructor, which derives control and property
 * names from the short name of the algorithm. The compare page adds a group of radio buttons that
 * stands for two boolean properties at once.
 */
#include "ChecksumFrames.h"

namespace Ox {

TFileChecksumFrame::TFileChecksumFrame(const QString& name, const QString& shortName) : TPropertyPage("Details") {
    const QString filter = "All Files|*.*";
    // For CRC32 with the short name CRC, the captions say CRC32 while the properties become
    // FailIfDiffToCRC and CompareToCRC.
    const QString failIfDifferent = "Fail if " + name + " is different to ";
    Group("Main file", {{"Filename", FileEdit("txtFile", "FileName", "Select File", filter)},
                        {"Save " + name + " to variable", VariableCombo("cbVar", "OxVariable")}});
    Group("Compare", {Check("chkCompareToFile", failIfDifferent + "file", "FailIfDiffToFile"),
                      Indented(FileEdit("txtFile2", "CompareToFile", "Select File", filter)),
                      Check("chkCompareTo" + shortName, failIfDifferent + name, "FailIfDiffTo" + shortName),
                      Indented(Edit("txt" + shortName, "CompareTo" + shortName))});
}

TFileCRCFrame::TFileCRCFrame() : TFileChecksumFrame("CRC32", "CRC") {
    // Both buttons write the same property; the last argument is the value that each one stands
    // for.
    Group("Number base", {Radio("rbHexadecimal", "Hexidecimal", "UseDecimal", false),
                          Radio("rbDecimal", "Decimal", "UseDecimal", true)});
}

TFileCompareFrame::TFileCompareFrame() : TPropertyPage("File Compare") {
    Group("Files", {{"File A:", FileEdit("txtFileA", "FileA")}, {"File B:", FileEdit("txtFileB", "FileB")}});
    Group("Compare", {Check("chkCompareDate", "Compare file dates", "CompareDate"),
                      Check("chkCompareSize", "Compare file sizes", "CompareSize"),
                      Check("chkCompareMD5", "Compare file checksums (MD5)", "CompareMD5")});
    AddBehaviourGroup();
}

void TFileCompareFrame::AddBehaviourGroup() {
    auto* rbFail = Radio("rbFail", "Fail if files are the same");
    auto* rbFailInverted = Radio("rbFailInverted", "Fail if files are different");
    auto* rbChild = Radio("rbChild", "Execute child actions only if files are different");
    auto* rbChildInverted = Radio("rbChildInverted", "Execute child actions only if files are the same");
    Group("Behaviour", {rbFail, rbFailInverted, rbChild, rbChildInverted});

    // Two properties make four choices: the first picks the pair, and the second one of the pair.
    const auto fails = [=] { return rbFail->isChecked() || rbFailInverted->isChecked(); };
    // As Fail/Inverted pairs, the buttons mean: rbFail true/false, rbFailInverted true/true,
    // rbChild false/false, rbChildInverted false/true.
    const auto isInverted = [=] { return rbFailInverted->isChecked() || rbChildInverted->isChecked(); };
    const auto showFail = [=](const QVariant& on) { (on.toBool() ? rbFail : rbChild)->setChecked(true); };
    // Relies on showFail having picked the pair already. For true/true, showFail checks rbFail,
    // fails() is then true, and this moves the choice to rbFailInverted. Shown the other way
    // round, Inverted could land in the wrong pair.
    const auto showInverted = [=](const QVariant& on) {
        (fails() ? rbFailInverted : rbChildInverted)->setChecked(on.toBool());
    };
    Bind(rbFail, "Fail", showFail, fails);
    Bind(rbChildInverted, "Inverted", showInverted, isInverted);
}

} // namespace Ox
