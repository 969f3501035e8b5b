/*
 * Declares one page for each group of settings of the FxCop step, and one for the global options.
 * The step's pages share a base that ties lists to comma text properties and equips them with add,
 * edit and delete. Each page is built entirely in its constructor.
 */
#pragma once

#include "ExternalTools/Pages/ToolPages.h"

namespace Ox {

/// The base of the action's pages, whose lists all work alike.
class TFxCopFrame : public TToolPage {
public:
    QString GetHint(const QString& text) const override;

protected:
    using TToolPage::TToolPage;

    /// The texts of the dialogs behind the entries "Files...", "Folder..." and "Other...".
    struct TAddDialogs {
        QString Filter;
        // When false, "Files..." adds one file at a time.
        bool TakesSeveralFiles = true;
        QString FolderTitle;
        // Where the folder dialog opens; it is read once, when the menu is made.
        QString StartFolder;
        QString OtherTitle;
        QString OtherPrompt = "Filename:";
    };

    TItemList* CommaTextList(const QString& name, const QString& property);
    // Takes an optional so that the result of a dialog can be passed on unchecked.
    static void AddIfNew(TItemList* list, const std::optional<QString>& text);
    std::vector<TMenuEntry> AddMenu(TItemList* list, const TAddDialogs& dialogs);
    // Adds the edit and delete buttons; an edited item is replaced by a new one, so pointers to it
    // don't stay valid.
    QWidget* Editable(TItemList* list, QPushButton* add);
};

class TFrameFxCopTargets : public TFxCopFrame {
public:
    TFrameFxCopTargets();
};

class TFrameFxCopRules : public TFxCopFrame {
public:
    TFrameFxCopRules();
};

class TFrameFxCopAdditional : public TFxCopFrame {
public:
    TFrameFxCopAdditional();
};

class TFrameFxCopTypesAndMembers : public TFxCopFrame {
public:
    TFrameFxCopTypesAndMembers();
};

class TFrameFxCopOptions : public TFxCopFrame {
public:
    TFrameFxCopOptions();
};

class TFxCopOptionsFrame : public TToolOptionsPage {
public:
    TFxCopOptionsFrame();
};

} // namespace Ox
