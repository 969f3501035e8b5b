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
    /// The engine lives in a library of its own with Qt Qml, which only a run that has scripts loads. Throws EOxError
    /// when that library does not load.
    static std::unique_ptr<TScriptEngine> Create(TVariables& variables);
    virtual ~TScriptEngine() = default;

    /// Throws EOxError when the script has an error or is interrupted.
    virtual void Run(TOxAction& action, const TScriptEvent& script, QVariantMap& arguments) = 0;
    /// From any thread: ends the running script, and all later ones.
    virtual void Interrupt() = 0;
};

} // namespace Ox

// What the script library exports.
extern "C" Ox::TScriptEngine* OxCreateScriptEngine(Ox::TVariables& variables);
