/*
 * Declares an action that is also the callback of the scanner it starts. The callback interface is
 * a private base, so only the class itself can pass itself on as one. FPairs connects the reading
 * half, ReadFile with its callbacks, to the writing half, AssignTo.
 */
#pragma once

#include "Host/SetActions.h"
#include "Tolvik.AssemblyInfo.h"

namespace Ox {

/// Copies the version numbers and other attributes of an AssemblyInfo file into a property set.
class TAssemblyInfoToPropSetAction : public TPropertySetBaseAction, private ITolvikAssemblyInfoCallBack {
    Q_OBJECT
    Q_CLASSINFO("SerializeAs", "action.propertyset.loadfrom.assemblyinfo")
    Q_PROPERTY(QString AssemblyInfoPath MEMBER AssemblyInfoPath)
    Q_PROPERTY(bool FailIncompleteVersion MEMBER FailIncompleteVersion)
    Q_PROPERTY(bool FailNoProperties MEMBER FailNoProperties)

public:
    QString AssemblyInfoPath;
    // When off, missing build and revision numbers count as "0", and a file without
    // AssemblyVersion is accepted.
    bool FailIncompleteVersion = true;
    bool FailNoProperties = true;

    QString GetActionName() const override { return "PropertySet load from AssemblyInfo"; }
    QStringList GetPropertyHelp() const override;
    QString GetFormattedDescription() const override {
        return "Load [ " + AssemblyInfoPath + " ] to [ " + PropertySetName + " ]";
    }
    int GetHelpTopicID() const override { return 4755; }

protected:
    bool DoPropertySetOperation(TPropertySet& set) override;

private:
    void ReadFile();
    void CollectVersion(const QString& attribute, const QString& value, const QString& prefix);
    void AssignTo(TPropertySet& set) const;

    void AssemblyInfoProcessMessage(const QString& text) override { SendMessage(text); }
    // Takes `entryValue` by reference because the interface does, but leaves it unchanged.
    void AssemblyInfoProcessEntry(const QString& fileName, const QString& entryName, QString& entryValue) override;

    /// What the file holds, under the names of a property set.
    std::vector<TNameValue> FPairs;
};

} // namespace Ox
