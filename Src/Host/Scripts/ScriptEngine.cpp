#include "Host/ScriptEngine.h"

#include "Host/Properties.h"
#include "Platform/System/IniFile.h"
#include "Platform/System/RunningProcess.h"
#include "Platform/System/Settings.h"

#include <QJSEngine>

#include <condition_variable>
#include <mutex>
#include <thread>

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

/// Makes a function that tells why the host cannot take a value from a script, or gives "". Converting a value joins
/// its texts, and the engine counts the length of a joined text in 32 bits, which goes below zero past 2^31 - 1: such
/// a text would crash the conversion, and one within the count may still be too long for the host. Deep nesting would
/// overflow the conversion's stack. Texts are measured here without being joined.
constexpr const char* ProblemFinderFactory = R"js(
(longest, deepest) => (value) => {
    let room = longest;
    let tooDeep = false;
    const fits = (item, depth) => {
        if (typeof item === "string")
            return (room -= item.length < 0 ? Infinity : item.length) >= 0;
        if (item === null || typeof item !== "object")
            return --room >= 0;
        if (item instanceof String)
            return fits(item.valueOf(), depth);
        if (depth === deepest)
            return !(tooDeep = true);
        if (item instanceof ArrayBuffer || ArrayBuffer.isView(item))
            return (room -= item.byteLength) >= 0;
        if (Array.isArray(item)) {
            if ((room -= item.length) < 0)
                return false;
            for (let i = 0; i < item.length; ++i)
                if (!fits(item[i], depth + 1))
                    return false;
            return true;
        }
        return Object.keys(item).every((key) => fits(key, depth + 1) && fits(item[key], depth + 1));
    };
    if (fits(value, 0))
        return "";
    return tooDeep ? "is nested more than " + deepest + " levels deep" : "is longer than " + longest + " characters";
})js";

/// In bytes. The engine counts a text's length in 32 bits and crashes on one that joins texts of 2^30 characters or
/// more. Such a text takes 2 GiB, and a bound well below that stops a script while it is still filling the text.
qint64 MemoryLimit() {
    constexpr int Default = 1024, Highest = 1536;
    return qint64(std::clamp(HostSettings()->ReadInteger("Host", "ScriptMemoryLimit", Default), 1, Highest)) << 20;
}

/// Deeper than any value that a step needs, and far from what overflows the conversion's stack.
constexpr int DeepestValue = 100;

/// A function that runs the script with its parameters as plain names, and gives their last values or what it threw.
/// The script starts on the first line, so that errors name its own line numbers.
QString WrapScript(const TScriptEvent& script) {
    const QString names = script.Parameters.join(", ");
    return "(function (" + (QStringList("Action") + script.Parameters).join(", ") + ") { try { (function () { " +
           script.Text + "\n})(); return {values: [" + names +
           "]}; } catch (e) { return {error: e, lineNumber: e && e.lineNumber}; } })";
}

[[noreturn]] void ThrowScriptError(const TScriptEvent& script, const QString& message, const QJSValue& error) {
    const QJSValue line = error.property("lineNumber");
    // Errors that come from the host are raised inside the proxy, whose line numbers would only mislead.
    const bool inScript = line.isNumber() && !message.startsWith("Error: ");
    throw EOxError("Script " + script.Name + (inScript ? ", line " + line.toString() : QString()) + ": " + message);
}

/// Lets only values that convert pass from scripts to the host.
class TValueGate {
public:
    explicit TValueGate(QJSEngine& engine)
        : FFindProblem(engine.evaluate(ProblemFinderFactory).call({double(LongestExpansion), DeepestValue})) {}

    /// Throws EOxError, naming the value after `name`, when it does not fit.
    QVariant Take(const QJSValue& value, const QString& name) const {
        if (const QString problem = Problem(value, name); !problem.isEmpty())
            throw EOxError(problem);
        return value.toVariant();
    }

    /// What a script threw, as a text.
    QString ErrorText(const QJSValue& error) const {
        const QString problem = Problem(error.isError() ? error.property("message") : error, "the error");
        return problem.isEmpty() ? error.toString() : problem;
    }

private:
    QString Problem(const QJSValue& value, const QString& name) const {
        const QString problem = FFindProblem.call({value}).toString();
        return problem.isEmpty() ? problem : "The value for " + name + ' ' + problem;
    }

    QJSValue FFindProblem;
};

/// Stops a script whose memory passes a bound. The engine has no bound of its own, and it crashes when the system
/// refuses it address space, so a thread samples the process's memory while a script runs: the growth of its resident
/// memory against the bound that host.ini sets, and its address space against what the process's own limit allows.
class TMemoryWatch {
public:
    enum class TBound { None, Setting, AddressSpace };

    TMemoryWatch(QJSEngine& engine, qint64 limit)
        : FEngine(engine), FLimit(limit), FThread([this](std::stop_token stop) { Watch(stop); }) {}

    /// Watches until End, unless a script that is already watched runs this one.
    void Begin() {
        const std::scoped_lock lock(FMutex);
        if (FDepth++ == 0) {
            const TOwnMemory now = OwnMemory();
            FStartResident = now.Resident;
            FMostAddressSpace = MostAddressSpace(now);
            FRoom = FMostAddressSpace - now.AddressSpace;
            FPassed = TBound::None;
        }
        FChanged.notify_all();
    }

    /// The bound that the script passed, which interrupted the engine.
    TBound End() {
        const std::scoped_lock lock(FMutex);
        return --FDepth == 0 ? FPassed : TBound::None;
    }

    QString Describe(TBound bound) const {
        return bound == TBound::Setting
                   ? QString("more than %1 MiB of memory, the bound that ScriptMemoryLimit in host.ini sets")
                         .arg(FLimit >> 20)
                   : QString("more than %1 MiB of address space, as much as the runner's limit on it (ulimit -v) "
                             "allows a script")
                         .arg(std::max<qint64>(FRoom, 0) >> 20);
    }

private:
    /// A script that does nothing but allocate grows by about a megabyte in this time.
    static constexpr auto SampleInterval = std::chrono::milliseconds(10);
    /// What the engine and the runner need once a script has been stopped.
    static constexpr qint64 ReserveForTheEnd = qint64(32) << 20;

    /// Arrays and texts grow by copying what they hold into twice the space, in one step that no sample can see, so a
    /// script may take a third of what the limit leaves: its copy then fits in the rest.
    static qint64 MostAddressSpace(const TOwnMemory& now) {
        const std::optional<qint64> limit = OwnAddressSpaceLimit();
        return limit ? now.AddressSpace + (*limit - ReserveForTheEnd - now.AddressSpace) / 3
                     : std::numeric_limits<qint64>::max();
    }

    void Watch(std::stop_token stop) {
        std::unique_lock lock(FMutex);
        // The wait ends at a stop, but says only whether a script runs.
        while (FChanged.wait(lock, stop, [this] { return FDepth > 0; }) && !stop.stop_requested()) {
            if (FPassed == TBound::None && (FPassed = PassedBound(OwnMemory())) != TBound::None)
                FEngine.setInterrupted(true);
            FChanged.wait_for(lock, stop, SampleInterval, [] { return false; });
        }
    }

    TBound PassedBound(const TOwnMemory& now) const {
        if (now.Resident - FStartResident > FLimit)
            return TBound::Setting;
        return now.AddressSpace > FMostAddressSpace ? TBound::AddressSpace : TBound::None;
    }

    QJSEngine& FEngine;
    const qint64 FLimit;
    std::mutex FMutex;
    std::condition_variable_any FChanged;
    int FDepth = 0;
    qint64 FStartResident = 0;
    qint64 FMostAddressSpace = 0;
    qint64 FRoom = 0;
    TBound FPassed = TBound::None;
    /// Last, so that it ends before the rest.
    std::jthread FThread;
};

} // namespace

/// Answers for one object of the scripts' world. No C++ exception may pass through the engine.
class TScriptBridge : public QObject {
    Q_OBJECT

public:
    std::function<QJSValue(const QString&)> Getter;
    std::function<void(const QString&, const QVariant&)> Setter;
    std::map<QString, std::function<void(const QVariantList&)>> Methods;

    TScriptBridge(QJSEngine& engine, const TValueGate& gate) : QObject(&engine), FEngine(engine), FGate(gate) {}

    Q_INVOKABLE bool IsMethod(const QString& name) const { return Methods.contains(name); }

    Q_INVOKABLE QJSValue Get(const QString& name) {
        QJSValue value;
        Guarded([&] { value = Getter(name); });
        return value;
    }

    Q_INVOKABLE void Set(const QString& name, const QJSValue& value) {
        Guarded([&] { Setter(name, FGate.Take(value, name)); });
    }

    Q_INVOKABLE void Call(const QString& name, const QJSValue& values) {
        Guarded([&] { Methods.at(name)(FGate.Take(values, name).toList()); });
    }

private:
    void Guarded(const auto& work) {
        try {
            work();
        } catch (const std::exception& error) {
            FEngine.throwError(MessageOf(error));
        }
    }

    QJSEngine& FEngine;
    const TValueGate& FGate;
};

struct TScriptState {
    QJSEngine Engine;
    TValueGate Gate{Engine};
    TMemoryWatch Memory{Engine, MemoryLimit()};
    /// Whether a stop, rather than the memory watch, interrupted the engine.
    std::atomic<bool> Stopped = false;
    QJSValue MakeProxy = Engine.evaluate(ProxyFactory);
    std::map<const TOxAction*, QJSValue> Actions;
    std::map<const TScriptEvent*, QJSValue> Functions;

    QJSValue Publish(TScriptBridge* bridge) { return MakeProxy.call({Engine.newQObject(bridge)}); }

    QJSValue ToScript(const QVariant& value) {
        return value.typeId() == QMetaType::QStringList ? Engine.toScriptValue(value.toList())
                                                        : Engine.toScriptValue(value);
    }

    QJSValue WrapVariables(TVariables& variables) {
        auto* bridge = new TScriptBridge(Engine, Gate);
        bridge->Getter = [this, &variables](const QString& name) { return ToScript(variables.Get(name).Value); };
        bridge->Setter = [&variables](const QString& name, const QVariant& value) { variables.Set(name, value); };
        return Publish(bridge);
    }

    QJSValue WrapScriptObject(TOxAction& action) {
        if (const auto known = Actions.find(&action); known != Actions.end())
            return known->second;
        auto* bridge = new TScriptBridge(Engine, Gate);
        bridge->Getter = [this, &action](const QString& name) {
            if (name != "Parent")
                return ToScript(GetProperty(*action.metaObject(), name).Read(action));
            TOxAction* parent = action.GetParent();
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
            action.SendLogMessage(values.value(0).toString(), TStatusTag(std::clamp(values.value(1).toInt(), 0, 3)));
        };
        const QMetaObject& type = *action.metaObject();
        for (int i = 0; i < type.methodCount(); ++i)
            if (const QMetaMethod method = type.method(i); CoreScriptingService().HasMethod(type, method.name()))
                bridge.Methods[method.name()] = [&action, method](const QVariantList&) { method.invoke(&action); };
    }

    QJSValue Compile(const TScriptEvent& script) {
        if (const auto known = Functions.find(&script); known != Functions.end())
            return known->second;
        const QJSValue function = Engine.evaluate(WrapScript(script), script.Name);
        if (!function.isCallable())
            ThrowScriptError(script, function.toString(), function);
        return Functions[&script] = function;
    }
};

class TJavaScriptEngine final : public TScriptEngine {
public:
    explicit TJavaScriptEngine(TVariables& variables);

    void Run(TOxAction& action, const TScriptEvent& script, QVariantMap& arguments) override;
    void Interrupt() override;

private:
    /// Calls the script's function while the memory watch watches it.
    QJSValue CallWatched(const QJSValue& function, const QJSValueList& values, const TScriptEvent& script);

    std::unique_ptr<TScriptState> FState = std::make_unique<TScriptState>();
};

TJavaScriptEngine::TJavaScriptEngine(TVariables& variables) {
    QJSValue globals = FState->Engine.globalObject();
    globals.setProperty("Variables", FState->WrapVariables(variables));
    for (const auto& [name, value] : CoreScriptingService().Constants().asKeyValueRange())
        globals.setProperty(name, FState->ToScript(value));
}

void TJavaScriptEngine::Run(TOxAction& action, const TScriptEvent& script, QVariantMap& arguments) {
    QJSValueList values{FState->WrapScriptObject(action)};
    for (const QString& name : script.Parameters)
        values << FState->ToScript(arguments.value(name));

    const QJSValue function = FState->Compile(script);
    const QJSValue result = CallWatched(function, values, script);
    if (FState->Engine.isInterrupted())
        throw EOxError("Script " + script.Name + " was stopped");
    const QJSValue lastValues = result.property("values");
    if (!lastValues.isArray())
        ThrowScriptError(script, FState->Gate.ErrorText(result.property("error")), result);
    try {
        for (quint32 i = 0; i < script.Parameters.size(); ++i)
            arguments[script.Parameters[i]] = FState->Gate.Take(lastValues.property(i), script.Parameters[i]);
    } catch (const EOxError& error) {
        throw EOxError("Script " + script.Name + ": " + MessageOf(error));
    }
}

QJSValue TJavaScriptEngine::CallWatched(const QJSValue& function, const QJSValueList& values,
                                        const TScriptEvent& script) {
    FState->Memory.Begin();
    QJSValue result;
    try {
        result = function.call(values);
    } catch (const std::bad_alloc&) {
        FState->Memory.End();
        throw EOxError("Script " + script.Name + " was stopped: the system had no more memory to give it");
    }
    if (const TMemoryWatch::TBound passed = FState->Memory.End();
        passed != TMemoryWatch::TBound::None && !FState->Stopped) {
        // The script's values are garbage now, which later scripts would otherwise find in their way.
        FState->Engine.setInterrupted(false);
        FState->Engine.collectGarbage();
        throw EOxError("Script " + script.Name + " was stopped: it used " + FState->Memory.Describe(passed));
    }
    return result;
}

void TJavaScriptEngine::Interrupt() {
    FState->Stopped = true;
    FState->Engine.setInterrupted(true);
}

} // namespace Ox

Ox::TScriptEngine* OxCreateScriptEngine(Ox::TVariables& variables) {
    return new Ox::TJavaScriptEngine(variables);
}

#include "ScriptEngine.moc"
