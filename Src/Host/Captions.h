#pragma once

#include "Platform/System/Strings.h"

#include <map>

namespace Ox {

class TOxAction;

/// What an action calls its properties. Where it names one twice, the later line holds.
class TCaptions {
public:
    explicit TCaptions(const TOxAction& action);

    /// With one for the properties that are in no other.
    const QStringList& GroupOrder() const { return FGroupOrder; }
    QString GroupOf(const QString& property) const;
    /// The property's own name when it has no caption.
    QString CaptionOf(const QString& property) const;
    QString HelpOf(const QString& property) const;

private:
    using TTexts = std::map<QString, QString, TLessIgnoringCase>;

    bool HasOwnProperty(const QString& group) const;
    static QString Lookup(const TTexts& texts, const QString& name, const QString& fallback);

    QStringList FGroupOrder;
    TTexts FGroups;
    TTexts FCaptions;
    TTexts FHelp;
};

} // namespace Ox
