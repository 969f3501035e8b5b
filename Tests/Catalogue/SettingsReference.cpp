// Docs/Projects.md describes the settings folder. This keeps its list of the options complete.

#include "Host/Options.h"
#include "Support/FolderTest.h"

namespace Ox {
namespace {

/// The names of the values that an options object reads and writes.
class TNameRecorder final : public IOxOptionsReader, public IOxOptionsWriter {
public:
    // Mutable because the reading methods are const and still have to add to it.
    mutable QStringList Names;

    QString ReadString(const QString& name, const QString& fallback) const override { return Record(name, fallback); }
    int ReadInteger(const QString& name, int fallback) const override { return Record(name, fallback); }
    bool ReadBool(const QString& name, bool fallback) const override { return Record(name, fallback); }
    // The 0 only settles the template's type; the result is dropped.
    void WriteString(const QString& name, const QString&) override { Record(name, 0); }
    void DeleteValue(const QString& name) override { Record(name, 0); }

private:
    template <class TValue>
    TValue Record(const QString& name, TValue fallback) const {
        Names << name;
        // Handing back the fallback makes the options object load as if nothing had been stored.
        return fallback;
    }
};

using SettingsReference = TFolderTest;

TEST_F(SettingsReference, NamesEveryValueOfTheOptions) {
    const QString reference = QString::fromUtf8(Read(OX_SETTINGS_REFERENCE));
    QStringList unnamed;
    for (const TOptionsClass& each : OptionsService().Classes()) {
        const auto options = each.Create();
        TNameRecorder recorder;
        // Loading and saving are both recorded, so a value that only one of them uses must be
        // documented too.
        options->LoadOptions(recorder);
        options->SaveOptions(recorder);
        recorder.Names.removeDuplicates();
        // The section's key counts as a name in brackets. Each name must stand in backquotes by
        // itself: for a key Disc the text has to contain `[Disc]`, and a mention in plain prose
        // does not count.
        for (const QString& name : QStringList{'[' + options->GetOptionKey() + ']'} + recorder.Names)
            if (!reference.contains('`' + name + '`'))
                unnamed << options->GetOptionKey() + ": " + name;
    }
    EXPECT_THAT(unnamed, IsEmpty());
}

} // namespace
} // namespace Ox
