// What the designer does for pages, editors and options, shown on classes that are made for it.

#include "Host/Ui/PropertyEditors.h"
#include "Inspector.h"
#include "OptionsDialog.h"
#include "StepDialog.h"
#include "Support/PageTest.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTreeWidget>

namespace Ox {

// Has a property of each kind that the inspector test edits: a number, a text, a list, an
// enumeration and flags. Count also steers how Name is offered: 1 hides it and 2 makes it
// read-only.
class TProbeAction : public TOxAction {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.probe")
    Q_PROPERTY(int Count MEMBER Count)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(QStringList Lines MEMBER Lines)
    Q_PROPERTY(TEncodingType Encoding MEMBER Encoding)
    Q_PROPERTY(TSides Sides READ GetSides WRITE SetSides)

public:
    enum TSide { Left = 1, Right = 2 };
    Q_DECLARE_FLAGS(TSides, TSide)
    Q_FLAG(TSides)

    int Count = 0;
    QString Name;
    QStringList Lines;
    TEncodingType Encoding = TEncodingType::Ansi;
    TSides Sides = Left;

    TSides GetSides() const { return Sides; }
    void SetSides(TSides value) { Sides = value; }
    QString GetActionName() const override { return "Probe"; }
    QStringList GetHiddenProperties() const override { return QStringList(Count == 1 ? "Name" : ""); }
    QStringList GetReadOnlyProperties() const override { return QStringList(Count == 2 ? "Name" : ""); }
    bool Execute() override { return true; }
};

class TProbeOptions : public TOxOptionsObject {
    Q_OBJECT
    Q_PROPERTY(QString Tool MEMBER Tool WRITE SetTool)

public:
    QString Tool;

    void SetTool(const QString& value) { Assign(Tool, value); }
    QString GetName() const override { return "Probe"; }
    QString GetCategory() const override { return "Tests"; }
    void LoadOptions(const IOxOptionsReader& reader) override { Tool = reader.ReadString("Tool"); }
    void SaveOptions(IOxOptionsWriter& writer) const override { writer.WriteString("Tool", Tool); }
};

namespace {

// Filled by the pages, which the dialog creates itself, so a test has no object of theirs to ask.
// Nothing clears it: a second test that opened these pages would find the earlier entries too.
QStringList PageEvents;

struct TFirstPage : TPropertyPage {
    TFirstPage() : TPropertyPage("First") { Add({Spin("spnCount", "Count", 0, 9)}); }
    void OnPageDeActivate() override { PageEvents << "left first"; }
};

struct TSecondPage : TPropertyPage {
    TSecondPage() : TPropertyPage("Second") { Add({edtName}); }
    void OnPageActivate() override { PageEvents << "entered second"; }
    // A new step has no Name, so this page refuses until a test fills it in.
    bool Validate() override { return !edtName->text().isEmpty(); }

    // Initialized before the constructor's body runs, so `Add` there gets a finished editor
    // although the member is declared below it.
    QLineEdit* edtName = Edit("edtName", "Name");
};

struct TProbeOptionsPage : TOptionsPage {
    TProbeOptionsPage() : TOptionsPage("Probe") { Add({Edit("edtProbeTool", "Tool")}); }
};

// Offers names of its own for the values of the encoding. They come without the values they stand
// for, so their order matters: the inspector test picks the third, "Wide", and expects UTF16.
struct TEncodingEditor : TPropertyEditor {
    QStringList GetValues(const TOxAction&) const override {
        return {"Narrow", "Eight bits", "Wide", "Wide, reversed"};
    }
};

class DesignerPages : public TPageTest {
protected:
    // The services outlive a single test, so the classes are registered once for the suite. This
    // must come before any fixture is built, because the member `Step` already loads an action by
    // its registered name.
    static void SetUpTestSuite() {
        ActionService().CatalogueAction<TProbeAction>("Tests", {});
        ActionService().RegisterPropertyPages<TProbeAction, TFirstPage, TSecondPage>();
        ActionService().RegisterPropertyEditor<TProbeAction, TEncodingEditor, TEncodingType>();
        OptionsService().CatalogueOptions<TProbeOptions>({});
        OptionsService().RegisterOptionsPage<TProbeOptions, TProbeOptionsPage>();
    }

    TProbeAction& Step = static_cast<TProbeAction&>(LoadStep("action.probe"));
};

TEST_F(DesignerPages, AnInvalidPageIsShownAndNothingIsWritten) {
    // The handler plays the user while ShowModal runs, and what it returns is the answer to the
    // dialog: true accepts it.
    Dialogs.OnDialog = [&](TDialogForm& form) {
        TFormDriver(form).Set("spnCount", 3);
        // The second page rejects its empty name, so the form turns to it, which gives the two
        // page events. Count is still 0 in the step although the first page, itself valid, shows
        // 3.
        EXPECT_FALSE(form.Validate());
        EXPECT_EQ(Step.Count, 0);
        EXPECT_THAT(PageEvents, ElementsAre("left first", "entered second"));
        TFormDriver(form).Set("edtName", "set");
        return true;
    };
    EXPECT_TRUE(TStepDialog(Step).ShowModal());
    EXPECT_EQ(Step.Count, 3);
}

TEST_F(DesignerPages, TheInspectorEditsEveryKindAndFollowsTheAction) {
    TInspector inspector;
    inspector.ShowStep(&Step);
    // Looks the row up anew at each call, so no item is kept over a change that may rebuild the
    // tree. The recursive search also reaches "Right", which lies below "Sides". The name must
    // exist, as `front` has no answer for an empty list.
    const auto row = [&](const QString& name) {
        return TFormDriver(inspector).Find<QTreeWidget>("tvProperties").findItems(name, Qt::MatchRecursive).front();
    };
    Dialogs.OnDialog = [](TDialogForm& form) {
        TFormDriver(form).Set("memLines", "a\nb");
        return true;
    };
    TFormDriver(inspector).Click("btnLines");
    row("Encoding")->setText(1, "Wide");
    // Left is set from the start, so checking Right joins the two: 1 | 2 is 3, shown as "Left,
    // Right".
    row("Right")->setCheckState(1, Qt::Checked);
    EXPECT_THAT(Step.Lines, ElementsAre("a", "b"));
    EXPECT_EQ(Step.Encoding, TEncodingType::UTF16);
    EXPECT_EQ(row("Sides")->text(1), "Left, Right");

    row("Count")->setText(1, "1");
    EXPECT_TRUE(row("Name")->isHidden());
    row("Count")->setText(1, "2");
    EXPECT_FALSE(row("Name")->isHidden() || row("Name")->flags().testFlag(Qt::ItemIsEditable));
    row("Count")->setText(1, "many");
    // The old value is put back by a queued event, so the row reads "2" again only after the
    // events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(row("Count")->text(1), "2");
    EXPECT_THAT(Dialogs.Messages, ElementsAre(HasText("many")));
}

TEST_F(DesignerPages, OptionsAreSavedByOk) {
    // The cancelled round comes first: after a saved one, "tool" would be in the settings already
    // and the empty value could not be expected.
    for (const bool ok : {false, true}) {
        Dialogs.OnDialog = [ok](TDialogForm& form) {
            // Selecting every row in turn brings up the probe's page wherever it stands in the
            // list.
            auto& list = TFormDriver(form).Find<QListWidget>("lstOptions");
            for (int row = 0; row < list.count(); ++row)
                list.setCurrentRow(row);
            TFormDriver(form).Set("edtProbeTool", "tool");
            return ok;
        };
        TOptionsDialog().ShowModal();
        // Reading the settings again drops what is only in memory, so the check sees what was
        // really saved.
        OptionsService().Reload();
        EXPECT_EQ(OptionsService().GetOptions<TProbeOptions>()->Tool, ok ? "tool" : "");
    }
}

} // namespace
} // namespace Ox

#include "PagesTest.moc"
