#include "OxDemeanorFrames.h"

#include "Obfuscators/OxDemeanorAction.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

constexpr int KindRole = Qt::UserRole;

/// An edit that the user has not filled follows the suggestions, which change with each key that is typed.
void Suggest(QLineEdit& edit, QString& lastSuggestion, const QString& suggestion) {
    if (edit.text().isEmpty() || edit.text() == lastSuggestion)
        edit.setText(lastSuggestion = suggestion);
}

} // namespace

TDemeanorPEFrame::TDemeanorPEFrame() : TPropertyPage("Settings") {
    using enum TOxDemeanorAction::TDemeanorNamingOption;
    Group("Files & directories",
          {{"Assembly:", edAssembly}, {"Output folder:", edOutFolder}, {"Report file:", edReportFile}});
    Group("Naming method",
          {Line({Radio("rbNames", "Names", "Naming", dnoName), Radio("rbNumbers", "Numbers", "Naming", dnoNumeric),
                 Radio("rbUnicode", "Unicode", "Naming", dnoUnicode)})});
    Group("Options", {Columns({Check("chkAll", "Obfuscate all", "ObfuscateAll"),
                               Check("chkCompilerControlled", "Compiler controlled", "CompilerControlled"),
                               Check("chkInSitu", "Obfuscate metadata insitu", "InSitu"),
                               Check("chkForceParameters", "Force parameters", "ForceParameters"),
                               Check("chkVerbose", "Verbose", "Verbose")})});
    Group("Elements", {CategoryChecks()});
    OnChange(edAssembly, [this] { SuggestOutputs(); });
}

QWidget* TDemeanorPEFrame::CategoryChecks() {
    QWidgetList checks;
    for (const QString caption :
         {"Enumerations", "Events", "Fields", "Method", "Parameters", "Properties", "Types", "Resources"})
        checks << Check("chk" + caption, caption, "ObfuscateCategories", 1 << checks.size());
    return Adopt(Columns(checks, 4), "lbCategories");
}

void TDemeanorPEFrame::SuggestOutputs() {
    const QString assembly = edAssembly->text();
    Suggest(*edOutFolder, FSuggestedFolder, ExtractFilePath(assembly) + "Demeanor");
    Suggest(*edReportFile, FSuggestedReport,
            JoinPath(edOutFolder->text(), ChangeFileExt(ExtractFileName(assembly), {}) + "Report.xml"));
}

TDemeanorExcludeFrame::TDemeanorExcludeFrame() : TToolPage("Excluded Types and Members") {
    auto* add =
        MenuButton("lvExcludeAdd", "Add",
                   {{"miStandard", "Standard...", [this] { AddEntry(TKind::Name, "[Name of type or member]"); }},
                    {"miRegularExpression", "Regular Expression...",
                     [this] { AddEntry(TKind::Pattern, "[Regular expression for type or member]"); }}});
    const auto edit = [this](QListWidgetItem& item) {
        item.setText(AskForEntry(item.text(), &item).value_or(item.text()));
    };
    Group("Excluded types or members", {ListWithButtons(lvExclude, add, edit)});
    BindEntries("Exclude", TKind::Name);
    BindEntries("RegularExpressions", TKind::Pattern);
}

void TDemeanorExcludeFrame::BindEntries(const QString& property, TKind kind) {
    const auto show = [=, this](const QVariant& lines) {
        // The names are read first.
        if (kind == TKind::Name)
            lvExclude->clear();
        for (const QString& line : lines.toStringList())
            (new QListWidgetItem(line, lvExclude))->setData(KindRole, int(kind));
    };
    const auto take = [=, this] {
        QStringList lines;
        for (int row = 0; row < lvExclude->count(); ++row)
            if (const QListWidgetItem* item = lvExclude->item(row); item->data(KindRole) == int(kind))
                lines << item->text();
        return lines;
    };
    Bind(lvExclude, property, show, take);
}

void TDemeanorExcludeFrame::AddEntry(TKind kind, const QString& proposal) {
    if (const auto text = AskForEntry(proposal))
        lvExclude->AddAndSelect(*text)->setData(KindRole, int(kind));
}

std::optional<QString> TDemeanorExcludeFrame::AskForEntry(const QString& proposal,
                                                          const QListWidgetItem* edited) const {
    const QString answer = UserDialogs().InputQuery("Exclude", "Type or member:", proposal).value_or(QString());
    if (answer.isEmpty())
        return std::nullopt;
    const QList<QListWidgetItem*> same = lvExclude->findItems(answer, Qt::MatchFixedString);
    if (std::ranges::all_of(same, [edited](const QListWidgetItem* item) { return item == edited; }))
        return answer;
    UserDialogs().MessageDlg('"' + answer + "\" is already in list", TMessageKind::Information);
    return std::nullopt;
}

TDemeanorOptionsFrame::TDemeanorOptionsFrame() : TToolOptionsPage("Demeanor") {
    Group("Demeanor location", {LocationEdit("txtLocation", "DemeanorExe", "Demeanor.Exe|Demeanor.Exe")});
}

} // namespace Ox
