#include "DesignerWindow.h"
#include "DesktopDialogs.h"
#include "Forms/OxVariableEditor.h"
#include "Host/ActionService.h"
#include "Host/ProjectFile.h"
#include "LogView.h"
#include "StepTree.h"
#include "Support/PageTest.h"

#include <QApplication>
#include <QMenu>
#include <QTabWidget>

namespace Ox {
namespace {

class Designer : public TPageTest {
protected:
    Designer() { Window.show(); }

    void Open(const QByteArray& text) {
        Write("project.yaml", text);
        Window.OpenProject("project.yaml");
        ASSERT_THAT(Dialogs.Messages, IsEmpty());
    }

    QString Text() const { return FormatProject(Window.Project()); }
    TStepTree& Steps() const { return User.Find<TStepTree>("tvSteps"); }
    QAbstractItemModel& Table(const QString& name) const { return *User.Find<QTableView>(name + "/grid").model(); }

    QTreeWidgetItem& PropertyRow(const QString& caption) const {
        const auto rows = User.Find<QTreeWidget>("tvProperties").findItems(caption, Qt::MatchRecursive);
        if (rows.isEmpty())
            throw EOxError("There is no property " + caption);
        return *rows.back();
    }

    QStringList Log() const {
        QStringList lines;
        const QAbstractItemModel& model = *User.Find<TLogView>("lvLog").model();
        for (int row = 0; row < model.rowCount(); ++row)
            lines << model.index(row, 0).data().toString();
        return lines;
    }

    static bool WorkUntil(const std::function<bool()>& condition) {
        return WaitUntil([&] {
            QCoreApplication::processEvents();
            return condition();
        });
    }

    /// Gives the status that the run ends with.
    QString FinishRun() const {
        EXPECT_TRUE(WorkUntil([&] { return !Window.IsRunning(); }));
        return User.Get("lblStatus").toString();
    }

    TDesignerWindow Window;
    const TFormDriver User{Window};
};

/// "a(b c) d" from the descriptions.
QString Outline(const TOxAction& parent) {
    QStringList parts;
    for (const auto& step : parent.GetChildren())
        parts << step->StepInfo.Description() + (step->GetChildren().empty() ? "" : '(' + Outline(*step) + ')');
    return parts.join(' ');
}

TEST_F(Designer, AStepIsAddedAndChangedOnlyByOk) {
    bool ok = false;
    QString source = "a.txt";
    Dialogs.OnDialog = [&](TDialogForm& form) {
        TFormDriver(form).Set("txtSource", source);
        return ok;
    };
    User.Set("edtSearch", "file MOVE");
    User.Click("actAdd");
    EXPECT_EQ(Steps().topLevelItemCount(), 0);
    ok = true;
    User.Click("actAdd");
    std::tie(ok, source) = std::pair(false, "b.txt");
    User.Click("actEdit");
    EXPECT_THAT(Steps().topLevelItem(0)->text(0), AllOf(HasText("Move File(s)"), HasText("a.txt")));
    EXPECT_TRUE(Window.isWindowModified());
}

TEST_F(Designer, StepsAreMovedNestedAndRemoved) {
    Open("steps: [{type: action.files.copy, description: a}, {type: action.files.copy, description: b},"
         " {type: action.files.copy, description: c}]");
    Steps().SelectStep("3");
    const std::pair<QString, QString> moves[] = {
        {"MoveUp", "a c b"}, {"Indent", "a(c) b"}, {"MoveDown", "a(c) b"}, {"Outdent", "a c b"}, {"Indent", "a(c) b"}};
    for (const auto& [command, outline] : moves) {
        User.Click("act" + command);
        EXPECT_EQ(Outline(Window.Project().Root()), outline) << qPrintable(command);
    }
    Steps().SelectStep("1");
    User.Click("actMoveDown");
    EXPECT_EQ(Outline(Window.Project().Root()), "b a(c)");
    User.Click("actRemove");
    EXPECT_EQ(Outline(Window.Project().Root()), "b");
    User.Click("actRemove");
    EXPECT_FALSE(User.Find<QAction>("actRemove").isEnabled());
}

TEST_F(Designer, ChangesAreNeverDroppedWithoutAsking) {
    User.Click("Variables/btnAdd");
    Dialogs.YesNoCancel = TAnswer::Cancel;
    User.Click("actNew");
    User.Click("actOpen");
    EXPECT_FALSE(Window.close());

    // Saving is cancelled, fails, and then works.
    Dialogs.YesNoCancel = TAnswer::Yes;
    EXPECT_FALSE(Window.close());
    Dialogs.Answers = {"missing/new.yaml", "new.yaml"};
    EXPECT_FALSE(Window.close());
    EXPECT_THAT(Text(), HasText("Variable1"));
    EXPECT_TRUE(Window.close());
    EXPECT_THAT(Read("new.yaml"), HasText("Variable1"));

    Dialogs.Messages.clear();
    User.Click("actNew");
    EXPECT_THAT(Dialogs.Messages, IsEmpty());
}

TEST_F(Designer, AProjectThatDoesNotLoadIsReported) {
    Open("variables: {Kept: 1}");
    Write("bad.yaml", "steps:\n  - type: action.files.cpoy");
    Window.OpenProject("bad.yaml");
    EXPECT_THAT(Dialogs.Messages, ElementsAre(AllOf(HasText("bad.yaml:2"), HasText("action.files.copy"))));
    EXPECT_THAT(Text(), HasText("Kept"));
}

TEST_F(Designer, TheInspectorWritesThroughSettersAndEditors) {
    Open("steps: [{type: action.files.copy}, {type: action.process.execute}]");
    Dialogs.Answers = {"*.txt"};
    User.Click("btnFileSpec");
    EXPECT_EQ(PropertyRow("Destination is a directory").checkState(1), Qt::Checked);
    PropertyRow("Force Directories").setCheckState(1, Qt::Checked);
    PropertyRow("Destination").setText(1, "out");
    EXPECT_THAT(Text(), AllOf(HasText("*.txt"), HasText("Force: true"), HasText("Target: out")));
    EXPECT_EQ(PropertyRow("Log each file affected").parent()->text(0), "Logging");
    User.Find<QTreeWidget>("tvProperties").setCurrentItem(&PropertyRow("Destination"));
    EXPECT_THAT(User.Get("lblHelp").toString(), HasText("The destination file or directory."));
}

TEST_F(Designer, TablesRefuseBadTextsAndRenamingTellsTheSteps) {
    Open("variables: {Old: text, Other: 1}\n"
         "steps: [{type: action.file.versioninfo.extract, VerInfoList: [FileVersion=old]}]");
    const auto set = [&](const QString& table, int column, const QString& text) {
        return Table(table).setData(Table(table).index(0, column), text);
    };
    EXPECT_FALSE(set("Variables", 0, "other") || set("Variables", 0, "1st") || set("Variables", 1, "integer"));
    EXPECT_TRUE(WorkUntil([&] { return Dialogs.Messages.size() == 3; }));
    EXPECT_TRUE(set("Variables", 0, "New"));
    User.Click("FileSets/btnAdd");
    set("FileSets", 2, "*.c; src/**");
    User.Click("PropertySets/btnAdd");
    set("PropertySets", 2, "7");

    EXPECT_THAT(Text(), AllOf(HasText("New: text"), HasText("FileVersion=New")));
    const auto saved = Load(Text());
    EXPECT_THAT(saved->FileSets.at(0).Include, ElementsAre("*.c", "src/**"));
    EXPECT_EQ(saved->PropertySets.at(0).VersionText(), "7.0.0.0");
}

TEST_F(Designer, TheVariablesDropDownInTheFocusedField) {
    Open("variables: {Out: dist}");
    auto& field = User.Find<QLineEdit>("edtSearch");
    Window.activateWindow();
    field.setFocus();
    ASSERT_TRUE(WorkUntil([&] { return field.hasFocus(); }));
    ShowVariableEditor();
    ASSERT_TRUE(WorkUntil([&] { return field.findChild<QMenu*>(); }));
    field.findChild<QMenu*>()->actions().front()->trigger();
    EXPECT_EQ(field.text(), "$(Out)");
}

TEST_F(Designer, ARunWorksOnACopyAndItsLogFolds) {
    Open("variables: {Count: 1}\nsteps: [{type: action.script.run, description: Count}, "
         "{type: action.files.copy, FileSpec: project.yaml, LogFilesAffected: true}]");
    User.Click("actRun");
    EXPECT_THAT(FinishRun(), HasText("Nothing ran"));
    EXPECT_THAT(Log(), Contains(HasText("Step 2 (Copy File(s)): Target: The target file/directory has not been set")));

    Dialogs.OnDialog = [](TDialogForm& form) {
        TFormDriver(form).Set("memOnExecute", "Variables.Count = 2");
        return true;
    };
    User.Click("actEdit");
    Steps().SelectStep("2");
    PropertyRow("Destination").setText(1, "copy$(Count)");
    User.Click("actRun");
    EXPECT_THAT(FinishRun(), HasText("Succeeded"));
    EXPECT_TRUE(Exists("copy2"));
    EXPECT_THAT(Text(), HasText("Count: 1"));

    const QStringList whole = Log();
    const int step = int(whole.indexOf(QRegularExpression("Copy File.*")));
    const int group = int(whole.indexOf("Files Copied"));
    auto& log = User.Find<TLogView>("lvLog");
    log.ToggleRow(group);
    log.ToggleRow(step);
    EXPECT_EQ(Log(), whole.first(step + 1));
    log.ToggleRow(step);
    EXPECT_EQ(Log().size(), whole.size() - 1);
    log.ToggleRow(group);
    EXPECT_EQ(Log(), whole);
}

TEST_F(Designer, ARunIsStoppedByTheCommandAndByClosing) {
    Open("steps: [{type: action.doscmd.execute, Command: 'echo wait$((1))ing; sleep 600', EnableLiveCapture: true}]");
    const auto startRun = [&] {
        User.Click("actRun");
        EXPECT_TRUE(WorkUntil([&] { return Log().contains("wait1ing"); }));
    };
    startRun();
    User.Click("actStop");
    EXPECT_THAT(FinishRun(), HasText("Stopped"));

    startRun();
    Dialogs.Confirms = false;
    EXPECT_FALSE(Window.close());
    Dialogs.Confirms = true;
    EXPECT_TRUE(Window.close());
    EXPECT_FALSE(Window.IsRunning());
}

TEST_F(Designer, EveryActionOpensInTheInspectorAndItsDialog) {
    QByteArray project = "steps:\n";
    for (const TActionClass& actionClass : ActionService().Classes())
        project += "  - type: " + actionClass.TypeName.toUtf8() + '\n';
    Open(project);
    Dialogs.OnDialog = [](TDialogForm& form) {
        auto& tabs = TFormDriver(form).Find<QTabWidget>("tabPages");
        for (int tab = 0; tab < tabs.count(); ++tab)
            tabs.setCurrentIndex(tab);
        return false;
    };
    for (int step = 1; step <= Steps().topLevelItemCount(); ++step) {
        Steps().SelectStep(QString::number(step));
        User.Click("actEdit");
    }
    EXPECT_THAT(Dialogs.Messages, IsEmpty());
    EXPECT_FALSE(Window.isWindowModified());
}

TEST(DesktopDialogs, FiltersAreTranslated) {
    EXPECT_THAT(NameFiltersOf("Programs (*.exe, *.com)|*.exe;*.com|All Files(*.*)|*.*"),
                ElementsAre("Programs (*.exe *.com)", "All Files (*)"));
    EXPECT_THAT(NameFiltersOf("*.ico"), ElementsAre("Files (*.ico)"));
}

} // namespace
} // namespace Ox
