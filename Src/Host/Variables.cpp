#include "Variables.h"

#include "Platform/System/ChildProcess.h"
#include "Platform/System/Strings.h"
#include "Suggestions.h"
#include "Values.h"

#include <QProcessEnvironment>

namespace Ox {
namespace {

constexpr qsizetype DeepestNesting = 100;

QVariant Convert(const QString& name, TVariableType type, const QVariant& value) {
    try {
        switch (type) {
        case TVariableType::String:
            return ValueToString(value);
        case TVariableType::Integer:
            return value.isNull() ? 0 : ValueToInteger(value);
        case TVariableType::Boolean:
            return !value.isNull() && ValueToBoolean(value);
        case TVariableType::DateTime:
            return ValueToString(value).isEmpty() ? QDateTime() : ValueToDateTime(value);
        default:
            return value.isNull() ? QString() : value;
        }
    } catch (const EOxError& error) {
        throw EVariableError("Variable \"" + name + "\": " + MessageOf(error));
    }
}

std::optional<QString> FindInEnvironment(const QString& name) {
    QByteArray key = name.toUtf8();
    if (!qEnvironmentVariableIsSet(key)) {
        const QStringList keys = QProcessEnvironment::systemEnvironment().keys();
        const auto found = std::ranges::find_if(keys, [&](const QString& each) { return SameText(each, name); });
        if (found == keys.end())
            return std::nullopt;
        key = found->toUtf8();
    }
    return FromBytes(qgetenv(key));
}

qsizetype NameLength(QStringView text) {
    if (text.isEmpty() || !(text[0].isLetter() || text[0] == '_'))
        return 0;
    const auto isInName = [](QChar c) { return c.isLetterOrNumber() || c == '_' || c == '.'; };
    return std::ranges::find_if_not(text, isInName) - text.begin();
}

struct TReference {
    QStringView Name;
    /// With its markers.
    QStringView Text;
};

std::optional<TReference> ReferenceAtStart(QStringView text) {
    const qsizetype start = text.startsWith('%') ? 1 : text.startsWith(u"$(") ? 2 : 0;
    const qsizetype length = start == 0 ? 0 : NameLength(text.sliced(start));
    if (length == 0 || !text.sliced(start + length).startsWith(start == 1 ? '%' : ')'))
        return std::nullopt;
    return TReference{text.sliced(start, length), text.first(start + length + 1)};
}

class TExpander {
public:
    explicit TExpander(const TVariables& variables) : FVariables(variables) {}

    QString Expand(QStringView text, TUnknownNames unknownNames) {
        QString result;
        while (true) {
            const auto marker = std::ranges::find_if(text, [](QChar c) { return c == '%' || c == '$'; });
            result += QStringView(text.begin(), marker);
            text = QStringView(marker, text.end());
            if (text.isEmpty())
                return result;
            text = text.sliced(ExpandMarker(text, unknownNames, result));
        }
    }

private:
    /// Appends what the marker at the start of `text` stands for, and gives its length.
    qsizetype ExpandMarker(QStringView text, TUnknownNames unknownNames, QString& result) {
        if (const qsizetype escape = text.startsWith(u"%%") ? 2 : text.startsWith(u"$$(") ? 3 : 0) {
            result += text.sliced(1, escape - 1);
            return escape;
        }
        const auto reference = ReferenceAtStart(text);
        if (!reference) {
            result += text[0];
            return 1;
        }
        const QString name = reference->Name.toString();
        const auto variable = unknownNames == TUnknownNames::Fail ? FVariables.Get(name) : FVariables.Find(name);
        const QString value = variable ? ValueOf(*variable) : reference->Text.toString();
        if (result.size() + value.size() > LongestExpansion)
            throw EVariableError("Variable \"" + name + "\" makes the text too long");
        result += value;
        return reference->Text.size();
    }

    QString ValueOf(const TVariable& variable) {
        const QString value = ValueToString(variable.Value);
        if (variable.IsLiteral || !(value.contains('%') || value.contains('$')))
            return value;
        if (const auto known = FExpanded.constFind(variable.Name); known != FExpanded.cend())
            return *known;
        if (FOpen.contains(variable.Name))
            throw EVariableError("Variable \"" + variable.Name + "\" refers to itself: " + FOpen.join(" -> ") + " -> " +
                                 variable.Name);
        if (FOpen.size() >= DeepestNesting)
            throw EVariableError("Variable \"" + FOpen.front() + "\" is nested too deeply");
        FOpen << variable.Name;
        const QString expanded = Expand(value, TUnknownNames::Keep);
        FOpen.removeLast();
        FExpanded.insert(variable.Name, expanded);
        return expanded;
    }

    const TVariables& FVariables;
    QStringList FOpen;
    QHash<QString, QString> FExpanded;
};

} // namespace

bool TVariables::IsValidName(QStringView name) {
    return !name.isEmpty() && NameLength(name) == name.size();
}

void TVariables::Define(const QString& name, TVariableType type, const QVariant& value) {
    if (!IsValidName(name))
        throw EVariableError('"' + name + "\" cannot name a variable: use letters, digits, \"_\" and \".\"");
    if (IsOwn(name))
        throw EVariableError("Variable \"" + name + "\" is defined twice");
    FOwn.push_back({name, type, Convert(name, type, value)});
    FIndex.insert(name.toCaseFolded(), FOwn.size() - 1);
    FIndex.insert(name, FOwn.size() - 1);
}

std::optional<size_t> TVariables::IndexOf(const QString& name) const {
    if (const auto own = FIndex.constFind(name); own != FIndex.cend())
        return *own;
    if (const auto own = FIndex.constFind(name.toCaseFolded()); own != FIndex.cend())
        return *own;
    return std::nullopt;
}

QStringList TVariables::Names(bool settableOnly) const {
    QStringList names;
    for (const TVariable& variable : FOwn)
        names << variable.Name;
    for (const char* name : {"PROJECTDIR", "DOSCMD"})
        if (!settableOnly && !IsOwn(name))
            names << name;
    return names;
}

std::optional<TVariable> TVariables::Find(const QString& name) const {
    if (const std::optional<size_t> own = IndexOf(name))
        return FOwn[*own];
    const std::optional<QString> value = SameText(name, u"PROJECTDIR") ? FProjectDir
                                         : SameText(name, u"DOSCMD")   ? CommandInterpreter
                                                                       : FindInEnvironment(name);
    if (!value)
        return std::nullopt;
    return TVariable{name, TVariableType::String, *value, true};
}

TVariable TVariables::Get(const QString& name) const {
    if (auto variable = Find(name))
        return std::move(*variable);
    throw EVariableError("Variable \"" + name + "\" is not defined" + DidYouMean(name, Names(false)));
}

void TVariables::Set(const QString& name, const QVariant& value, bool isLiteral) {
    const std::optional<size_t> own = IndexOf(name);
    if (!own)
        throw EVariableError("Variable \"" + Get(name).Name + "\" cannot be set, because it is not the project's");
    TVariable& variable = FOwn[*own];
    variable.Value = Convert(variable.Name, variable.Type, value);
    variable.IsLiteral = isLiteral;
}

QString TVariables::Expand(const QString& text, TUnknownNames unknownNames) const {
    // Most texts refer to nothing, and are handed back without a copy.
    if (!text.contains('%') && !text.contains('$'))
        return text;
    return TExpander(*this).Expand(text, unknownNames);
}

} // namespace Ox
