/*
 * Checks how a property page carries the values of a step to its controls and back. Open loads a
 * step and fills the page from it, the test works the controls through User, and WriteActionData
 * stores the result in the same step.
 */
#include "Host/Cipher.h"
#include "ProbeActions.h"
#include "Support/PageTest.h"

namespace Ox {
namespace {

class TProbePage : public TPropertyPage {
public:
    TProbePage() : TPropertyPage("Probe") {
        Group("All", {Memo("memText", "Text"),
                      {"Number:", Spin("spnNumber", "Number", 1, 10)},
                      Check("chkRed", "Red", "Colours", TProbeAction::Red),
                      Check("chkBlue", "Blue", "Colours", TProbeAction::Blue),
                      PasswordEdit("edtSecret", "Secret"),
                      NameValueGrid("grid", "Lines", "Name", "Value")});
    }
};

class Kit : public TPageTest {
protected:
    TProbeAction& Open(const QString& properties) {
        auto& action = static_cast<TProbeAction&>(LoadStep("test.probe", properties));
        Page.ReadActionData(action);
        return action;
    }

    // Declared before User, which is built from it.
    TProbePage Page;
    TFormDriver User{Page};
};

TEST_F(Kit, WhatTheUserLeavesAloneStaysAsItWas) {
    // Each value is one a control could spoil: mixed line ends and a no-break space, a number
    // above the limit of 10, a Green flag without a check box, and a secret that is already
    // stored. The clicks turn Red off and Blue on, and the rest must survive.
    TProbeAction& action = Open(R"(Text: "a\r\nb\u00a0\n", Number: 5000, Colours: [Green, Red], Secret: ox1.foreign)");
    User.Click("chkRed");
    User.Click("chkBlue");
    Page.WriteActionData(action);
    EXPECT_EQ(action.Text, "a\r\nb\u00a0\n");
    EXPECT_EQ(action.Number, 5000u);
    EXPECT_EQ(action.Colours.toInt(), uint(TProbeAction::Green | TProbeAction::Blue));
    EXPECT_EQ(action.Secret, "ox1.foreign");
}

TEST_F(Kit, APasswordIsStoredEnciphered) {
    TProbeAction& action = Open({});
    User.Set("edtSecret", "hunter2");
    Page.WriteActionData(action);
    EXPECT_EQ(DecryptString(action.Secret), "hunter2");
}

TEST_F(Kit, TheGridOffersARowToTypeInto) {
    TProbeAction& action = Open("Lines: [a=1=2]");
    QTableWidget& grid = User.Find<TFixedValueListEditor>("grid").Grid();
    // No spare row after the entries, which would keep "Add" from being offered: "Add" gives it.
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_TRUE(User.IsEnabled("grid/btnAdd"));
    User.Click("grid/btnAdd");
    // Add is withheld while the last row is blank; typing a name into it brings the button back.
    EXPECT_FALSE(User.IsEnabled("grid/btnAdd"));
    grid.item(1, 0)->setText("b");
    EXPECT_TRUE(User.IsEnabled("grid/btnAdd"));
    Page.WriteActionData(action);
    EXPECT_THAT(action.Lines, ElementsAre("a=1=2", "b="));

    // An empty grid still has a row to type into.
    for (int i = 0; i < 3; ++i)
        User.Click("grid/btnDelete");
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_FALSE(User.IsEnabled("grid/btnDelete"));
}

} // namespace
} // namespace Ox
