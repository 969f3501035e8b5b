#include "StepState.h"

#include "Platform/System/IniFile.h"
#include "Project.h"

#include <QUrl>

namespace Ox {
namespace {

TTolvikIniFile OpenState(const TOxAction& step) {
    return TTolvikIniFile(step.GetProject().FileName() + ".state", TEncoding::UTF8());
}

QString SectionOf(const TOxAction& step) {
    const QString& id = step.StepInfo.Id;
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
    TTolvikIniFile state = OpenState(step);
    state.WriteString(SectionOf(step), name, value);
    state.UpdateFile();
}

} // namespace Ox
