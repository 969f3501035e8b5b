/*
 * Joins one or two source files into a destination, with the old content of the destination in
 * front when appending. Execute expands the names and checks them, then hands them to Concatenate,
 * which opens each input before it writes a byte and commits the output last. Problems end the
 * step either by a false result from Execute or by an EFailAction thrown from the helpers.
 */
#include "OxConcatFilesAction.h"

#include "FileActionTools.h"
#include "Platform/System/FileIO.h"

#include <deque>

namespace Ox {
namespace {

/// Runs `open`, and fails the step with `failure` and the reason when that does not work.
void OpenOrFail(const TOxAction& action, const QString& failure, const std::function<void()>& open) {
    // Only EOSError is translated here. The general text goes to the log first, and the system's
    // reason travels in the exception that ends the step.
    try {
        open();
    } catch (const EOSError& error) {
        action.SendMessage(failure, stError);
        throw EFailAction("Error: " + MessageOf(error));
    }
}

} // namespace

// Sources a and b with destination c read "[a + b > c]", or "[a + b >> c]" when appending. Without
// a second source it is "[a >> c]" when appending and "[a + ? > c]" otherwise, where the question
// mark shows that a name is still needed.
QString TConcatAction::GetFormattedDescription() const {
    const QString append = DestExistsAction == AppendIfExists ? ">" : "";
    const QString middle = !SourceFile2.isEmpty() ? "+ " + SourceFile2 + ' ' + append
                           : append.isEmpty()     ? "+ ? "
                                                  : append;
    return ShortenDescription(GetActionName() + " [" + SourceFile1 + ' ' + middle + "> " + DestinationFile + ']',
                              {SourceFile1, SourceFile2, DestinationFile});
}

QStringList TConcatAction::GetPropertyAlias() const {
    return {"[Concatenate Files]]", "SourceFile1=Source File 1", "SourceFile2=Source File 2",
            "DestinationFile=Destination File", "DestExistsAction=If Destination Exists"};
}

QStringList TConcatAction::GetPropertyHelp() const {
    return {"SourceFile1=The file whose bytes come first.",
            "SourceFile2=The file whose bytes follow. It may be left out when appending.",
            "DestinationFile=The file to write. It may be one of the sources.",
            "DestExistsAction=Whether to fail, append or overwrite when the destination exists."};
}

// Source File 2 is not required here because it may be blank when appending. ExpandSources settles
// that at run time, once the name is expanded.
void TConcatAction::Validate(IOxActionValidationError& errors) const {
    errors.Require(SourceFile1, "Source File 1", "Source file 1 has not been set");
    errors.Require(DestinationFile, "Destination File", "The destination file has not been set");
}

bool TConcatAction::Execute() {
    const QStringList sources = ExpandSources();
    const QString dest = ExpandName("Destination filename", DestinationFile, "destination");
    if (dest.isEmpty())
        return FailWith("Destination filename is blank.");
    // Refusing here keeps the sources from being opened for nothing. Concatenate passes the same
    // rule to the output file, since the destination can still turn up in between.
    if (DestExistsAction == FailIfExists && FileExists(dest))
        return FailWith("Destination file exists: " + dest);
    Concatenate(sources, dest);
    SendMessage("Concatenation completed, destination file: " + dest, stSuccess);
    return true;
}

// Throws when the expression cannot be expanded, but passes an empty result on, so each caller has
// to decide what a blank name means.
QString TConcatAction::ExpandName(const QString& caption, const QString& name, const QString& role) const {
    if (const std::optional<QString> expanded = TryExpandExpression(caption, name, false))
        return *expanded;
    throw EFailAction("Error expanding " + role + " filename");
}

QStringList TConcatAction::ExpandSources() const {
    const QString first = ExpandName("Source filename", SourceFile1, "source 1");
    if (first.isEmpty())
        throw EFailAction("Source 1 filename is blank.");
    if (!FileExists(first))
        throw EFailAction("Source 1 file does not exist : " + first);

    const QString second = ExpandName("Source filename", SourceFile2, "source 2");
    // Only the mode is looked at, not whether the destination exists. If it is missing, the result
    // is simply a copy of source 1.
    if (second.isEmpty() && DestExistsAction == AppendIfExists)
        return {first};
    if (second.isEmpty())
        throw EFailAction("Source 2 filename is blank. It can only be blank if appending to an existing file.");
    if (!FileExists(second))
        throw EFailAction("Source 2 file does not exist : " + second);
    return {first, second};
}

void TConcatAction::Concatenate(const QStringList& sources, const QString& dest) const {
    // A deque builds each input in place and does not move the earlier ones as it grows. All
    // sources are opened before the output, so a source that cannot be opened stops the step
    // before the destination is touched.
    std::deque<TInputFile> inputs;
    for (const QString& source : sources)
        OpenOrFail(*this, "Failed to open " + source, [&] { inputs.emplace_back(source); });

    // Appending also writes a whole new file, so that a failure halfway leaves the old one.
    const bool exists = FileExists(dest), appending = exists && DestExistsAction == AppendIfExists;
    const char* failure = appending ? "Failed to open "
                          : exists  ? "Unable to overwrite destination file : "
                                    : "Failed to create ";
    // The old content is a separate input that is opened only when appending. An empty optional
    // later means that there is nothing to put in front of the sources.
    std::optional<TInputFile> oldContent;
    std::optional<TOutputFile> output;
    OpenOrFail(*this, failure + dest, [&] {
        if (appending)
            oldContent.emplace(dest);
        output.emplace(dest, TWriteOptions{.FailIfExists = DestExistsAction == FailIfExists});
    });

    // The byte count is ignored. The callback only gives a stop request the chance to break off a
    // long copy by throwing, which leaves this method before Commit.
    const auto heedStop = [this](qint64) { ThrowIfStopped(*this); };
    if (oldContent)
        output->Append(*oldContent, heedStop);
    // Inputs and sources were filled in the same order, so one index serves both.
    for (qsizetype i = 0; i < sources.size(); ++i) {
        output->Append(inputs[i], heedStop);
        SendMessage("Copied " + QString::number(inputs[i].Size()) + " bytes from " + sources[i]);
    }
    // This must stay last: the destination may also be a source or the old content, which has to
    // be read to its end before the new file takes its place.
    output->Commit();
}

} // namespace Ox

#include "moc_OxConcatFilesAction.cpp"
