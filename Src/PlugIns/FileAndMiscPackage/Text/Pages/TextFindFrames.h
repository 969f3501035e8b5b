/*
 * Declares the pages of a text find step and the way they depend on each other. The first page
 * answers questions about its controls through IOxTextFindFrame, and the two follower pages find
 * it by that interface in their container.
 */
#pragma once

#include "Host/Ui/PropertyPage.h"
#include "Text/OxTextFind.h"

namespace Ox {

/// Where to search, and for what.
class TTextFindFrame : public TPropertyPage, public IOxTextFindFrame {
public:
    TTextFindFrame();

    void ReadActionData(TOxAction& action) override;

    bool RegExpEnabled() const override { return boxRegExp->isChecked(); }
    // The box stays checked when a regular expression disables it, so the check mark alone would
    // report wildcards that are not in effect.
    bool WildCardsEnabled() const override { return chkUseWildcards->isEnabled() && chkUseWildcards->isChecked(); }
    bool UsingFileSet() const override { return btnFileSet->isChecked(); }
    bool UsingVariable() const override { return btnVariable->isChecked(); }

private:
    void AddSource();
    void AddOptions();

    // These five controls are members because more than one method needs them; the others are
    // locals of the method that makes them.
    QRadioButton* btnVariable = Radio("btnVariable", "Search in variable contents:");
    QRadioButton* btnFileSet = Radio("btnFileSet", "Search in files from FileSet:");
    QComboBox* cmbVariables = TextChoice("cmbVariables", "OxVariable", {});
    QCheckBox* boxRegExp = Check("boxRegExp", "Match as regular expression", "MatchRegExpr");
    QCheckBox* chkUseWildcards = Check("chkUseWildcards", "Use wildcards * and ?", "MatchWildcards");
};

/// A page whose rules depend on what the first page shows.
class TTextFindFollowerFrame : public TPropertyPage {
public:
    using TPropertyPage::TPropertyPage;

    // The first page may have changed since this one was last shown. There are no values to read
    // at this point, so Load gets an empty function.
    void OnPageActivate() override {
        Load([] {});
    }

protected:
    // Looked up anew on each call. The result is dereferenced at once, so the container must hold
    // a page with this interface before a rule runs.
    const IOxTextFindFrame& FindPage() const { return *Container()->Find<IOxTextFindFrame>(); }
};

class TTextFindReplaceFrame : public TTextFindFollowerFrame {
public:
    TTextFindReplaceFrame();
};

class TTextFindBehaviourFrame : public TTextFindFollowerFrame {
public:
    TTextFindBehaviourFrame();

private:
    /// "Fail if there are <comparison> than <count> matches.", kept grammatical.
    TRow Limit(const QString& comparison, QRadioButton* radio, TSpinEdit* count, const QString& labelName);
};

} // namespace Ox
