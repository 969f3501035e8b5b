#pragma once

#include "Form.h"
#include "Host/Action.h"

namespace Ox {

class TPageContainer;

/// One tab of an action's settings. It overrides reading and writing only for a rule of its own.
class TPropertyPage : public TForm {
public:
    explicit TPropertyPage(const QString& pageName) { setWindowTitle(pageName); }

    QString PageName() const { return windowTitle(); }

    virtual void ReadActionData(TOxAction& action);
    virtual void WriteActionData(TOxAction& action);
    virtual void OnPageActivate() {}
    virtual void OnPageDeActivate() {}
    /// What to show as the hint of an edit that holds `text`, already expanded.
    virtual QString GetHint(const QString& text) const { return text; }

protected:
    /// The pages that are open together with this one; null while it is being built.
    TPageContainer* Container() const { return FContainer; }

private:
    friend class TPageContainer;

    TPageContainer* FContainer = nullptr;
};

/// All pages of one step, read from it. They find each other here.
class TPageContainer {
public:
    explicit TPageContainer(TOxAction& action);
    Q_DISABLE_COPY_MOVE(TPageContainer)

    const std::vector<std::unique_ptr<TPropertyPage>>& Pages() const { return FPages; }
    /// Null when there is no page of that class.
    template <class TPage>
    TPage* Find() const {
        for (const auto& page : FPages)
            if (auto* found = dynamic_cast<TPage*>(page.get()))
                return found;
        return nullptr;
    }

    /// The first page that refuses to close; null when all agree.
    TPropertyPage* FindInvalidPage() const;
    void Write() const;

private:
    TOxAction& FAction;
    std::vector<std::unique_ptr<TPropertyPage>> FPages;
};

/// A page of the options dialog.
class TOptionsPage : public TForm {
public:
    explicit TOptionsPage(const QString& pageName) { setWindowTitle(pageName); }

    QString GetPageName() const { return windowTitle(); }

    virtual void ReadOptions(TOxOptionsObject& options);
    virtual void WriteOptions(TOxOptionsObject& options);
};

} // namespace Ox
