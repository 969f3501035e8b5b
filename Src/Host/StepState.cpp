#include "StepState.h"

#include "Platform/System/FileLock.h"
#include "Platform/System/IniFile.h"
#include "Project.h"

#include <QUrl>

namespace Ox {
namespace {

QString StatePath(const TOxAction& step) {
    return step.GetProject().FileName() + ".state";
}

TTolvikIniFile OpenState(const TOxAction& step) {
    return TTolvikIniFile(StatePath(step), TEncoding::UTF8());
}

QString SectionOf(const TOxAction& step) {
    const QString& id = step.StepInfo.Id();
    // Sections ignore case and cannot hold every character, but ids do neither.
    return id.isEmpty() ? "step " + StepNumber(step) : QUrl::toPercentEncoding(id, {}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

} // namespace

QString ReadStepState(const TOxAction& step, const QString& name) {
    try {
        return step.GetProject().FileName().isEmpty() ? QString() : OpenState(step).ReadString(SectionOf(step), name);
    } catch (const EOSError&) {
        return {};
    }
}

void WriteStepState(const TOxAction& step, const QString& name, const QString& value) {
    if (step.GetProject().FileName().isEmpty())
        return;
    // Other runs of the project may write it at the same time, and each keeps what the others wrote. The file is
    // replaced whole, so a reader needs no lock, and a writer that waited for the replaced one locks the new one.
    const auto lock = TFileLock::Acquire(StatePath(step));
    TTolvikIniFile state = OpenState(step);
    state.WriteString(SectionOf(step), name, value);
    state.UpdateFile();
}

} // namespace Ox
