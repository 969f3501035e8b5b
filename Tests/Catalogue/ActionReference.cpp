// Docs/Actions.md is made here, from the catalogue. `./ox docs` writes it; otherwise it is only compared.

#include "Host/ActionService.h"
#include "Host/Captions.h"
#include "Host/Project.h"
#include "Host/Properties.h"
#include "Support/ProjectTest.h"

namespace Ox {
namespace {

const QString Heading = R"(# Actions

Made from the catalogue by `./ox docs`; do not edit. `corbello actions TYPE` shows the same properties and defaults;
a default of *now* or *today* is the moment the step is made.
An action that is *not offered* is missing from the designer's list, but runs and opens like any other.
Scripts can read the *read-only* properties. An *alias* sets another property, and is not saved itself.
)";

QString Code(const QStringList& names) {
    return names.isEmpty() ? QString() : '`' + names.join("`, `") + '`';
}

QString Cell(QString text) {
    return text.replace('|', "\\|").replace('<', "&lt;").simplified();
}

QString DefaultOf(const TProperty& property, const TOxAction& action) {
    if (!property.IsStored())
        return property.IsWritable() ? "*alias*" : "*read-only*";
    const QVariant value = property.ToPlain(property.Read(action));
    const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ") : value.toString();
    // A default taken from the clock when the step is made would change with every run.
    if (property.Kind() == TProperty::TKind::DateTime && text.startsWith(QDate::currentDate().toString(Qt::ISODate)))
        return text.size() > 10 ? "now" : "today";
    return text.isEmpty() ? QString() : Code({Cell(text)});
}

QString Describe(const TActionClass& actionClass, const TOxAction& action) {
    const TCaptions captions(action);
    QString text = "\n### " + action.GetActionName() + "\n\n" + Code({actionClass.TypeName}) +
                   (actionClass.IsOffered ? "\n" : " (not offered)\n");
    if (!PublishedProperties(*actionClass.Type).empty())
        text += "\n| Property | Type | Default | Meaning |\n|---|---|---|---|\n";
    for (const TProperty& property : PublishedProperties(*actionClass.Type)) {
        const QString& name = property.Name();
        const QString lead = property.Kind() == TProperty::TKind::Set ? "set of " : "";
        const QString caption = captions.CaptionOf(name) == name ? QString() : captions.CaptionOf(name);
        const QStringList cells = {
            Code({name}), property.Members().isEmpty() ? property.KindName() : lead + Code(property.Members()),
            DefaultOf(property, action), Cell(captions.HelpOf(name).isEmpty() ? caption : captions.HelpOf(name))};
        text += "| " + cells.join(" | ") + " |\n";
    }
    for (const TScriptEvent& script : action.GetScripts())
        text += "\nScript event `" + script.Name + '(' + script.Parameters.join(", ") + ")`\n";
    return text;
}

using ActionReference = TProjectTest;

TEST_F(ActionReference, IsCurrent) {
    // Some defaults follow the machine's .NET version.
    AddSettings("host.ini", "[DotNet]\nDefaultVersion=v4.0\n[DotNet v4.0]\nFrameworkFolder32=net\nSDKFolder32=net");
    // The defaults of a new step, as `corbello actions TYPE` shows them.
    TProject project;
    QMap<QString, QString> categories;
    for (const TActionClass& each : ActionService().Classes())
        categories[each.Category] += Describe(each, *project.CreateAction(each));
    QString reference = Heading;
    for (const auto& [category, actions] : categories.asKeyValueRange())
        reference += "\n## " + category + '\n' + actions;

    if (qEnvironmentVariableIsSet("OX_WRITE_DOCS"))
        Write(OX_ACTION_REFERENCE, reference.toUtf8());
    EXPECT_TRUE(Read(OX_ACTION_REFERENCE) == reference.toUtf8()) << "Run ./ox docs";
}

/// The class that first declares a property, where its help line belongs.
QString DeclaringClass(const QMetaObject& type, const QString& property) {
    const QMetaObject* declaring = &type;
    for (const QMetaObject* each = &type; each; each = each->superClass())
        if (each->indexOfProperty(property.toUtf8()) >= each->propertyOffset())
            declaring = each;
    return declaring->className();
}

// The designer's help pane and the reference show these lines, so a property without one leaves the user guessing.
TEST_F(ActionReference, ExplainsEveryProperty) {
    TProject project;
    QStringList unexplained;
    for (const TActionClass& each : ActionService().Classes()) {
        const TCaptions captions(*project.CreateAction(each));
        for (const TProperty& property : PublishedProperties(*each.Type))
            if (captions.HelpOf(property.Name()).trimmed().isEmpty())
                unexplained << DeclaringClass(*each.Type, property.Name()) + "::" + property.Name() + " (" +
                                   each.TypeName + ')';
    }
    EXPECT_TRUE(unexplained.isEmpty()) << unexplained.join('\n').toStdString();
}

} // namespace
} // namespace Ox
