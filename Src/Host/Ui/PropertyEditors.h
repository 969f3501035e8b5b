#pragma once

#include "Host/Dialogs.h"

#include <QStringList>

namespace Ox {

/// Helps the inspector edit a property: with a list of values, or with a dialog behind a button.
class TPropertyEditor {
public:
    virtual ~TPropertyEditor() = default;

    /// For an enumeration, the captions of its members in their order; for a string, values to choose from.
    virtual QStringList GetValues(const TOxAction&) const { return {}; }
    virtual bool HasDialog() const { return false; }
    /// The new value; nothing when the dialog was cancelled.
    virtual std::optional<QString> Edit(const TOxAction&, const QString& /*value*/) const { return std::nullopt; }
};

class TFileNameEdit : public TPropertyEditor {
public:
    bool HasDialog() const override { return true; }
    std::optional<QString> Edit(const TOxAction& action, const QString& value) const override;

protected:
    QString Title = "Select File";
    QString Filter = AllFiles;
    QString DefaultExt;
};

class TSelectDirectoryEditor : public TPropertyEditor {
public:
    bool HasDialog() const override { return true; }
    std::optional<QString> Edit(const TOxAction& action, const QString& value) const override;

protected:
    QString Title = "Select Directory";
};

/// Offers the variables that can be set. Every TVariableName has it without being registered.
class TVariablesListPropertyEditor : public TPropertyEditor {
public:
    QStringList GetValues(const TOxAction& action) const override;
};

} // namespace Ox
