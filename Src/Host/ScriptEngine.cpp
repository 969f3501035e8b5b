/*
 * Runs script events in a QJSEngine and connects them to the host's variables and actions. Each
 * host object is a TScriptBridge behind a JavaScript proxy, so reading, writing or calling a name
 * in a script ends in the bridge's Getter, Setter or Methods. Run wraps the action, compiles the
 * script, calls it with the arguments and copies the parameters' last values back. TState holds
 * the engine with its caches of proxies and compiled functions.
 */
#include "ScriptEngine.h"

#include "Iterator.h"
#include "Properties.h"

#include <QJSEngine>

namespace Ox {
namespace {

/// Makes `Variables.Name` and `Action.Name` calls of a TScriptBridge.
constexpr const char* ProxyFactory = R"js(
(bridge) => new Proxy({}, {
    get(_, name) {
        if (typeof name !== "string")
            return undefined;
        return bridge.IsMethod(name) ? (...values) => bridge.Call(name, values) : bridge.Get(name);
    },
    set(_, name, value) {
        bridge.Set(name, value);
        return true;
    }
}))js";

/// A function that runs the script with its parameters as plain names, and gives their last values or the error.
/// The script starts on the first line, so that errors name its own line numbers.
QString WrapScript(const TScriptEvent& script) {
    // For parameters A and B the outer function takes (Action, A, B) and returns {values: [A, B]}.
    // The script has an inner function to itself, so that its own "return" does not skip the
    // collecting of values. The line break before the closing brace keeps a final // comment from
    // swallowing it.
    const QString names = script.Parameters.join(", ");
    return "(function (" + (QStringList("Action") + script.Parameters).join(", ") + ") { try { (function () { " +
           script.Text + "\n})(); return {values: [" + names +
           "]}; } catch (e) { return {message: String(e), lineNumber: e && e.lineNumber}; } })";
}

[[noreturn]] void ThrowScriptError(const TScriptEvent& script, const QString& message, const QJSValue& error) {
    const QJSValue line = error.property("lineNumber");
    // Errors that come from the host are raised inside the proxy, whose line numbers would only mislead.
    const bool inScript = line.isNumber() && !message.startsWith("Error: ");
    throw EOxError("Script " + script.Name + (inScript ? ", line " + line.toString() : QString()) + ": " + message);
}

} // namespace

/// Answers for one object of the scripts' world. No C++ exception may pass through the engine.
class TScriptBridge : public QObject {
    Q_OBJECT

public:
    std::function<QJSValue(const QString&)> Getter;
    std::function<void(const QString&, const QVariant&)> Setter;
    std::map<QString, std::function<void(const QVariantList&)>> Methods;

    explicit TScriptBridge(QJSEngine& engine) : QObject(&engine), FEngine(engine) {}

    Q_INVOKABLE bool IsMethod(const QString& name) const { return Methods.contains(name); }

    Q_INVOKABLE QJSValue Get(const QString& name) {
        QJSValue value;
        Guarded([&] { value = Getter(name); });
        return value;
    }

    Q_INVOKABLE void Set(const QString& name, const QJSValue& value) {
        Guarded([&] { Setter(name, value.toVariant()); });
    }

    Q_INVOKABLE void Call(const QString& name, const QVariantList& values) {
        Guarded([&] { Methods.at(name)(values); });
    }

private:
    // The error is raised in the engine once the bridge's method returns, so a script can catch it
    // with its own try.
    void Guarded(const auto& work) {
        try {
            work();
        } catch (const std::exception& error) {
            FEngine.throwError(MessageOf(error));
        }
    }

    QJSEngine& FEngine;
};

struct TScriptEngine::TState {
    QJSEngine Engine;
    // This and the maps below hold values of the engine, so they are declared after it and
    // destroyed before it.
    QJSValue MakeProxy = Engine.evaluate(ProxyFactory);
    std::map<const TOxAction*, QJSValue> Actions;
    std::map<const TScriptEvent*, QJSValue> Functions;

    QJSValue Publish(TScriptBridge* bridge) { return MakeProxy.call({Engine.newQObject(bridge)}); }

    QJSValue ToScript(const QVariant& value) {
        // A QStringList becomes a QVariantList first, which the engine turns into a JavaScript
        // array.
        return value.typeId() == QMetaType::QStringList ? Engine.toScriptValue(value.toList())
                                                        : Engine.toScriptValue(value);
    }

    QJSValue WrapVariables(TVariables& variables) {
        auto* bridge = new TScriptBridge(Engine);
        bridge->Getter = [this, &variables](const QString& name) { return ToScript(variables.Get(name).Value); };
        bridge->Setter = [&variables](const QString& name, const QVariant& value) { variables.Set(name, value); };
        return Publish(bridge);
    }

    QJSValue WrapScriptObject(TOxAction& action) {
        // Each action has one proxy, so a script that reaches it twice gets the same object. The
        // key is the address, so an action must outlive the engine.
        if (const auto known = Actions.find(&action); known != Actions.end())
            return known->second;
        auto* bridge = new TScriptBridge(Engine);
        bridge->Getter = [this, &action](const QString& name) {
            if (name != "Parent")
                return ToScript(GetProperty(*action.metaObject(), name).Read(action));
            TOxAction* parent = action.GetParent();
            // The root of the tree is not shown to scripts: a top-level step has null as its
            // Parent.
            return parent->GetParent() ? WrapScriptObject(*parent) : QJSValue(QJSValue::NullValue);
        };
        bridge->Setter = [&action](const QString& name, const QVariant& value) {
            GetProperty(*action.metaObject(), name).Write(action, value);
        };
        AddMethods(*bridge, action);
        return Actions[&action] = Publish(bridge);
    }

    static void AddMethods(TScriptBridge& bridge, TOxAction& action) {
        bridge.Methods["SendLogMessage"] = [&action](const QVariantList& values) {
            // Missing values give an empty text and level 0, and a level of 7 becomes 3.
            action.SendLogMessage(values.value(0).toString(), TStatusTag(std::clamp(values.value(1).toInt(), 0, 3)));
        };
        const QMetaObject& type = *action.metaObject();
        // Counts inherited methods too, but takes only those registered for the action's class or
        // a base of it. What a script passes to them is ignored.
        for (int i = 0; i < type.methodCount(); ++i)
            if (const QMetaMethod method = type.method(i); CoreScriptingService().HasMethod(type, method.name()))
                bridge.Methods[method.name()] = [&action, method](const QVariantList&) { method.invoke(&action); };
    }

    QJSValue Compile(const TScriptEvent& script) {
        // Compiled once for each event object, so a later change to its text has no effect in this
        // engine.
        if (const auto known = Functions.find(&script); known != Functions.end())
            return known->second;
        const QJSValue function = Engine.evaluate(WrapScript(script), script.Name);
        // A syntax error makes evaluate return an error object instead of the function. It is not
        // cached.
        if (!function.isCallable())
            ThrowScriptError(script, function.toString(), function);
        return Functions[&script] = function;
    }
};

bool TScriptingService::HasMethod(const QMetaObject& type, const QString& name) const {
    // A method registered for a base class counts for the classes derived from it.
    return std::ranges::any_of(FMethods,
                               [&](const auto& each) { return each.second == name && type.inherits(each.first); });
}

TScriptingService& CoreScriptingService() {
    static TScriptingService service = [] {
        TScriptingService hostsOwn;
        hostsOwn.RegisterScriptMethod<TOxBaseIterator>("ExitLoop");
        return hostsOwn;
    }();
    return service;
}

TScriptEngine::TScriptEngine(TVariables& variables) : FState(std::make_unique<TState>()) {
    QJSValue globals = FState->Engine.globalObject();
    globals.setProperty("Variables", FState->WrapVariables(variables));
    // Constants are copied now, so those registered later do not reach this engine.
    for (const auto& [name, value] : CoreScriptingService().Constants().asKeyValueRange())
        globals.setProperty(name, FState->ToScript(value));
}

TScriptEngine::~TScriptEngine() = default;

void TScriptEngine::Run(TOxAction& action, const TScriptEvent& script, QVariantMap& arguments) {
    QJSValueList values{FState->WrapScriptObject(action)};
    for (const QString& name : script.Parameters)
        values << FState->ToScript(arguments.value(name));

    const QJSValue result = FState->Compile(script).call(values);
    // Asked before the result is read, because an interrupted call returns no values. The flag is
    // not reset here, so later scripts end the same way.
    if (FState->Engine.isInterrupted())
        throw EOxError("Script " + script.Name + " was stopped");
    const QJSValue lastValues = result.property("values");
    if (!lastValues.isArray())
        ThrowScriptError(script, result.property("message").toString(), result);
    // Reached only after success: a script that fails or is stopped leaves the arguments as they
    // were.
    for (quint32 i = 0; i < script.Parameters.size(); ++i)
        arguments[script.Parameters[i]] = lastValues.property(i).toVariant();
}

void TScriptEngine::Interrupt() {
    FState->Engine.setInterrupted(true);
}

} // namespace Ox

#include "ScriptEngine.moc"
