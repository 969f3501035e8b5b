#pragma once

#include "Action.h"

namespace Ox {

/// What packages add to the world of scripts.
class TScriptingService {
public:
    void RegisterConstant(const QString& name, const QVariant& value) { FConstants[name] = value; }
    /// Lets scripts call a Q_INVOKABLE without parameters on actions of this class.
    template <class TAction>
    void RegisterScriptMethod(const QString& name) {
        FMethods.emplace_back(&TAction::staticMetaObject, name);
    }

    const QVariantMap& Constants() const { return FConstants; }
    bool HasMethod(const QMetaObject& type, const QString& name) const;

private:
    QVariantMap FConstants;
    std::vector<std::pair<const QMetaObject*, QString>> FMethods;
};

TScriptingService& CoreScriptingService();

/// Runs the JavaScript of script events. It belongs to the thread that creates it.
class TScriptEngine {
public:
    explicit TScriptEngine(TVariables& variables);
    ~TScriptEngine();

    /// Throws EOxError when the script has an error or is interrupted.
    void Run(TOxAction& action, const TScriptEvent& script, QVariantMap& arguments);
    /// From any thread: ends the running script, and all later ones.
    void Interrupt();

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

} // namespace Ox
