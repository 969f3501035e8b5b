/*
 * Declares an iterator whose mode decides which settings matter: SectionsVar for iiSections, and
 * SectionName, NameVariable and ValueVariable for iiValues. Overriding SetOxVariable lets it fill
 * these variables from its own item list, which BeforeFirstIteration prepares.
 */
#pragma once

#include "Host/Iterator.h"
#include "Platform/System/Strings.h"

namespace Ox {

/// Runs its children for each section of an INI file, or for each entry of one section.
class TIniFileIterator : public TOxBaseIterator {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.inifile.iterator")
    Q_PROPERTY(QString IniFilename MEMBER IniFilename)
    Q_PROPERTY(TIniIteratorMode IteratorMode MEMBER IteratorMode)
    Q_PROPERTY(TVariableName SectionsVar MEMBER SectionsVar)
    Q_PROPERTY(QString SectionName MEMBER SectionName)
    Q_PROPERTY(TVariableName NameVariable MEMBER NameVariable)
    Q_PROPERTY(TVariableName ValueVariable MEMBER ValueVariable)
    Q_PROPERTY(int ItemCount READ GetIterationCount)
    Q_PROPERTY(int ItemIndex READ GetCurrentIteration)

public:
    enum TIniIteratorMode { iiSections, iiValues };
    Q_ENUM(TIniIteratorMode)

    QString IniFilename;
    TIniIteratorMode IteratorMode = iiSections;
    TVariableName SectionsVar;
    QString SectionName;
    TVariableName NameVariable;
    TVariableName ValueVariable;

    QString GetActionName() const override { return "Ini File Iterator"; }
    QString GetFormattedDescription() const override { return Describe(IniFilename); }
    int GetHelpTopicID() const override { return 3330; }
    QString GetQuickHelpFilename() const override { return "Plugins\\IniFileIterator.html"; }
    // ItemCount and ItemIndex have no setter and only report the progress of the loop; OxVariable
    // is hidden because it has no effect on this iterator.
    QStringList GetHiddenProperties() const override { return {"ItemCount", "ItemIndex", "OxVariable"}; }
    QStringList GetPropertyHelp() const override;
    void Validate(IOxActionValidationError& errors) const override;

protected:
    bool BeforeFirstIteration() override;
    // Left empty, as SetOxVariable takes names and values straight from FItems.
    QVariant GetCurrentValue() const override { return {}; }
    void SetOxVariable() override;

private:
    bool HasVariable() const;
    // Goes by IteratorMode and expects a path that is already expanded.
    QList<TNameValue> FindItems(const QString& path) const;

    /// A section is a name without a value.
    QList<TNameValue> FItems;
};

} // namespace Ox
