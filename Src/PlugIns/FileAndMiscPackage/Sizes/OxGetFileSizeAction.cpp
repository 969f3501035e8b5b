#include "OxGetFileSizeAction.h"

#include "Files/FileActionTools.h"
#include "Platform/System/Paths.h"

namespace Ox {
namespace {

QString ReadableSize(qint64 bytes) {
    constexpr struct {
        qint64 Bytes;
        int Decimals;
        const char* Name;
    } units[] = {{1 << 30, 2, " GB"}, {1 << 20, 1, " MB"}, {1 << 10, 1, " KB"}};

    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::DefaultNumberOptions); // The "C" locale would not group the thousands.
    for (const auto& unit : units)
        if (bytes >= unit.Bytes)
            return locale.toString(double(bytes) / double(unit.Bytes), 'f', unit.Decimals) + unit.Name;
    return QString::number(bytes) + " bytes";
}

} // namespace

QString TOxGetFileSizeAction::GetFormattedDescription() const {
    return GetActionName() + " [" + (UseFileSet ? "FileSet: " + FileSetName : FileName) + ']';
}

QStringList TOxGetFileSizeAction::GetPropertyAlias() const {
    return {"[File Size]",
            "FileName=Filename",
            "FileSetName=FileSet Name",
            "UseFileSet=Use FileSet",
            "FormattedSizeVariable=Formatted Size Variable",
            "ValueInBytesVariable=Value In Bytes Variable"};
}

QStringList TOxGetFileSizeAction::GetPropertyHelp() const {
    return {"FileName=A file, a name with wildcards, or a folder with a closing \\ or / for its whole tree.",
            "FileSetName=The file set to measure.", "UseFileSet=Measure the file set instead of the file name.",
            "FormattedSizeVariable=A variable that receives the total as a text such as 8.1 MB.",
            "ValueInBytesVariable=A variable that receives the total in bytes."};
}

void TOxGetFileSizeAction::Validate(IOxActionValidationError& errors) const {
    if (UseFileSet)
        errors.Require(FileSetName, "FileSet", "FileSet name is blank");
    else
        errors.Require(FileName, "FileName", "File name is blank");
}

bool TOxGetFileSizeAction::Execute() {
    const TTotal total = UseFileSet ? MeasureFileSet() : MeasureFileName();
    if (Terminated)
        return false;
    const QString readable = ReadableSize(total.Bytes);
    SendMessage("Source : " + total.Source);
    SendMessage("Total Files : " + QString::number(total.Files));
    SendMessage("Total Size in Bytes : " + QString::number(total.Bytes));
    SendMessage("Total formatted size : " + readable);
    if (!ValueInBytesVariable.isEmpty())
        SetVariable(ValueInBytesVariable, total.Bytes);
    if (!FormattedSizeVariable.isEmpty())
        SetVariable(FormattedSizeVariable, readable);
    SendMessage("Success", stSuccess);
    return true;
}

TOxGetFileSizeAction::TTotal TOxGetFileSizeAction::MeasureFileSet() const {
    if (FileSetName.isEmpty())
        throw EFailAction("Error - FileSet name is blank");
    TFileSet* set = FindFileSet(FileSetName);
    if (!set)
        throw EFailAction("Could not find FileSet: " + FileSetName);

    // The set's own total is as old as its list.
    const QStringList& files = set->Files(*this);
    TTotal total{FileSetName, files.size()};
    for (const QString& file : files) {
        ThrowIfStopped(*this);
        total.Bytes += QueryFile(file).value_or(TFileInfo()).Size;
    }
    return total;
}

TOxGetFileSizeAction::TTotal TOxGetFileSizeAction::MeasureFileName() const {
    if (FileName.isEmpty())
        throw EFailAction("Error - File name is blank");
    const QString name = ExpandRequired("Filename", FileName);
    const bool isTree = IsPathDelimiter(name.back());

    TTotal total{name};
    if (isTree) {
        // A whole tree is summed as it is read, hidden and system folders left out as a search leaves them out.
        TTreeSize size;
        SumTree(
            name, TFileSearch().FolderMask, [this] { return GetStopSignalled(); }, size);
        total.Files = size.Files;
        total.Bytes = size.Bytes;
        return total;
    }
    ForEachMatch(*this, {.Spec = name}, [&](const TFileEntry& entry) {
        ++total.Files;
        total.Bytes += entry.Size;
    });
    return total;
}

} // namespace Ox

#include "moc_OxGetFileSizeAction.cpp"
