#include "FileSelections.h"

#include "CommaText.h"
#include "Platform/System/Listing.h"
#include "Platform/System/Strings.h"
#include "Platform/System/TextFile.h"
#include "RegularExpression.h"

namespace Ox {
namespace {

enum TField { KindField, SizeField, PathField, PatternField, RecurseField, DestinationField, RegExprField, FieldCount };

const QString EveryName = "*.*";

QString YesOrNo(bool value) {
    return value ? "YES" : "NO";
}

} // namespace

TFileSelection::TFileSelection(const QString& line) {
    if (line.isEmpty())
        return;
    const QStringList fields = SplitCommaText(line);
    if (fields.size() != FieldCount)
        throw EOxError("Invalid data, expecting 7 strings: \"" + line + '"');
    FPath = fields[PathField];
    FIsFolder = fields[KindField] == "FOLDER";
    FRecurse = SameText(fields[RecurseField], u"YES");
    FSize = fields[SizeField];
    FRegExprPattern = fields[PatternField];
    FIsRegExpr = SameText(fields[RegExprField], u"YES");
    FDestination = fields[DestinationField];
}

QString TFileSelection::AsString() const {
    QStringList fields = {FIsFolder ? "FOLDER" : "FILE",
                          FSize,
                          FPath,
                          GetRegExprPattern(),
                          YesOrNo(FRecurse),
                          FDestination,
                          YesOrNo(FIsRegExpr)};
    std::ranges::transform(fields, fields.begin(), QuotedField);
    return fields.join(',');
}

QString TFileSelection::GetRegExprPattern() const {
    if (!FIsFolder)
        return {};
    return FRegExprPattern.isEmpty() ? EveryName : FRegExprPattern;
}

QString TFileSelection::GenerateSelectionString(const QString& path, const QString& pattern) {
    return pattern.isEmpty() ? path : path + " <" + pattern + '>';
}

void TFileSelection::ProcessSelection(QStringList& list) const {
    if (FIsFolder)
        ProcessFolder(list, FPath, GetRegExprPattern(), FRecurse, FIsRegExpr, true);
    else if (FileExists(FPath))
        list << FPath;
}

void TFileSelection::ProcessFolder(QStringList& list, const QString& path, const QString& pattern, bool recurse,
                                   bool isRegExpr, bool includeHidden, const std::function<bool()>& isStopped) {
    if (!DirectoryExists(path))
        return;
    std::optional<TRegularExpression> expression;
    if (isRegExpr)
        expression.emplace(pattern, QRegularExpression::CaseInsensitiveOption);

    const TFileAttributes mask = includeHidden ? faHidden | faSysFile : 0;
    WalkFolders(path, {.FolderMask = mask | faDirectory}, [&](const TFolder& folder) {
        for (const TFileEntry& file : folder.Matching(expression ? EveryName : pattern, mask))
            if (!expression || expression->IsMatch(file.Name))
                list << file.Path;
        return recurse && !(isStopped && isStopped());
    });
}

TFileSelectionList::TFileSelectionList(const QStringList& lines) : FSelections(lines.begin(), lines.end()) {}

TFileSelectionList TFileSelectionList::LoadFromFile(const QString& fileName) {
    return TFileSelectionList(SplitLines(TTextFile::Load(fileName).Text));
}

TFileSelection& TFileSelectionList::AddSelection(const QString& line) {
    return FSelections.emplace_back(line);
}

QStringList TFileSelectionList::SaveSelections() const {
    QStringList lines;
    for (const TFileSelection& selection : FSelections)
        lines << selection.AsString();
    return lines;
}

void TFileSelectionList::SaveSelectionsToFile(const QString& fileName) const {
    TTextFile{JoinLines(SaveSelections()), TEncoding::UTF16(), true}.Save(fileName);
}

int TFileSelectionList::IndexOf(const QString& fullPath, const QString& destination) const {
    const auto matches = [&](const TFileSelection& selection) {
        return !fullPath.isEmpty() && selection.FDestination == destination && selection.GetSelection() == fullPath;
    };
    return int(std::ranges::find_if(FSelections, matches) - FSelections.begin());
}

bool TFileSelectionList::DoesSelectionExist(const QString& fullPath, const QString& destination) const {
    return IndexOf(fullPath, destination) < GetSelectionCount();
}

TFileSelection* TFileSelectionList::FindSelection(const QString& fullPath, const QString& destination) {
    const int index = IndexOf(fullPath, destination);
    return index < GetSelectionCount() ? &FSelections[index] : nullptr;
}

void TFileSelectionList::DeleteSelection(const QString& fullPath, const QString& destination) {
    if (const int index = IndexOf(fullPath, destination); index < GetSelectionCount())
        FSelections.erase(FSelections.begin() + index);
}

const TFileSelection& TFileSelectionList::GetSelectionAtIndex(int index) const {
    if (index < 0 || index >= GetSelectionCount())
        throw EOxError("Index out of bounds");
    return FSelections[index];
}

} // namespace Ox
