#pragma once

#include "Platform/System/Errors.h"

#include <QStringList>

#include <vector>

namespace Ox {

/// A fault at a line of a YAML text.
class EYamlError : public EOxError {
public:
    EYamlError(int line, const QString& message) : EOxError(message), Line(line) {}

    int Line;
};

struct TYamlNode {
    enum class TKind { Scalar, Sequence, Mapping };

    TKind Kind = TKind::Scalar;
    /// The text of a scalar.
    QString Text;
    /// Whether a scalar is written without quotes, where its text allows that.
    bool IsPlain = true;
    /// The items of a sequence, or the values of a mapping.
    std::vector<TYamlNode> Children;
    /// The key under which a mapping holds this node.
    QString Key;
    /// Counted from 1; for a value of a mapping, the line of its key.
    int Line = 0;

    static TYamlNode Scalar(const QString& text, bool isPlain = true) { return {TKind::Scalar, text, isPlain}; }
    static TYamlNode Sequence(const QStringList& items = {});
    static TYamlNode Mapping() { return {TKind::Mapping}; }

    /// Whether nothing was written, as in "key:".
    bool IsNull() const { return Kind == TKind::Scalar && IsPlain && Text.isEmpty(); }
    const TYamlNode* Find(QStringView key) const;
    void Add(const QString& key, TYamlNode value);
};

/// Reads one document. Throws EYamlError, also for aliases, repeated keys and absurd nesting.
TYamlNode ParseYaml(QByteArrayView text);
QByteArray EmitYaml(const TYamlNode& root);

} // namespace Ox
