#pragma once

#include "Platform/System/Errors.h"

#include <QHash>
#include <QVariant>

#include <optional>
#include <vector>

namespace Ox {

class EVariableError : public EOxError {
    using EOxError::EOxError;
};

enum class TVariableType { Variant, String, Integer, Boolean, DateTime };
/// As in the project file, in the order of the types.
inline const QStringList VariableTypeNames = {"variant", "string", "integer", "boolean", "datetime"};

struct TVariable {
    QString Name;
    TVariableType Type = TVariableType::Variant;
    QVariant Value;
    /// The value is data from outside, such as a file's name, and is never searched for references.
    bool IsLiteral = false;
};

/// The longest text that an expansion makes, and that a script may hand back. Variables that each name the next one
/// twice would otherwise fill the memory.
constexpr qsizetype LongestExpansion = 256 * 1024 * 1024;

/// What an expansion does with a name that is not defined.
enum class TUnknownNames { Fail, Keep };

/// The variables that a project sees: its own, then PROJECTDIR and DOSCMD, then the environment. Names ignore case.
class TVariables {
public:
    /// Whether a reference can be made to this name.
    static bool IsValidName(QStringView name);

    void SetProjectDir(const QString& folder) { FProjectDir = folder; }
    /// Adds a project variable. Throws EVariableError for a bad or repeated name, or a value of another type.
    void Define(const QString& name, TVariableType type, const QVariant& value);
    /// The project's own variables, in the order of their definition.
    const std::vector<TVariable>& Own() const { return FOwn; }
    bool IsOwn(const QString& name) const { return IndexOf(name).has_value(); }
    /// The project's own names, and unless `settableOnly` the host's two.
    QStringList Names(bool settableOnly) const;

    std::optional<TVariable> Find(const QString& name) const;
    /// Throws EVariableError when it is not defined.
    TVariable Get(const QString& name) const;
    /// Sets one of the project's own variables, converting the value to its type. Throws EVariableError.
    void Set(const QString& name, const QVariant& value, bool isLiteral = false);

    /// Replaces %Name% and $(Name). Throws EVariableError for a cycle, and as `unknownNames` says.
    QString Expand(const QString& text, TUnknownNames unknownNames = TUnknownNames::Fail) const;

private:
    std::optional<size_t> IndexOf(const QString& name) const;

    std::vector<TVariable> FOwn;
    /// By the case-folded name, and by the name as it was defined: most references spell it so, and folding a name
    /// costs more than looking it up.
    QHash<QString, size_t> FIndex;
    QString FProjectDir;
};

} // namespace Ox
