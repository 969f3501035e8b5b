/*
 * Builds the listing of action classes, as JSON or as text. ListActions takes the classes from
 * Select, makes a new action of each in one temporary project, and passes it to ToJson, to
 * Describe or into a row for Table. The defaults shown are read off that new action, so no table
 * of defaults is kept here.
 */
#include "ActionList.h"

#include "Host/ActionService.h"
#include "Host/Project.h"
#include "Host/Properties.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Ox {
namespace {

// This is a default only while nothing has changed the action, so callers pass one that was just
// created.
QJsonValue DefaultOf(const TProperty& property, const TOxAction& action) {
    return QJsonValue::fromVariant(property.ToPlain(property.Read(action)));
}

QJsonObject ToJson(const TActionClass& actionClass, const TOxAction& action) {
    QJsonArray properties;
    for (const TProperty& property : PublishedProperties(*actionClass.Type)) {
        QJsonObject entry{{"name", property.Name()},
                          {"type", property.KindName()},
                          {"default", DefaultOf(property, action)},
                          {"readOnly", !property.IsWritable()}};
        // The key is left out, not empty, for a property without members.
        if (!property.Members().isEmpty())
            entry["members"] = QJsonArray::fromStringList(property.Members());
        properties << entry;
    }
    return {{"type", actionClass.TypeName},
            {"name", action.GetActionName()},
            {"category", actionClass.Category},
            {"offered", actionClass.IsOffered},
            {"properties", properties}};
}

/// The rows with their cells lined up.
QString Table(const QList<QStringList>& rows) {
    // A new key starts at 0, so rows may differ in length. The 2 is the gap between columns: cells
    // of 4 and 6 characters give a width of 8.
    std::map<qsizetype, qsizetype> widths;
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size() + 2);
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += row[i].leftJustified(widths[i]);
        text += line.trimmed() + '\n';
    }
    return text;
}

QString Describe(const TOxAction& action) {
    QList<QStringList> rows{{"PROPERTY", "TYPE", "DEFAULT"}};
    for (const TProperty& property : PublishedProperties(*action.metaObject())) {
        // A JSON document holds an array or an object, not a bare value, so the value goes into an
        // array and the brackets are cut off again: [true] gives true, and a string keeps its
        // quotes.
        const QString inArray = QJsonDocument({DefaultOf(property, action)}).toJson(QJsonDocument::Compact);
        rows.append({property.Name(), property.KindName(),
                     property.IsWritable() ? inArray.mid(1, inArray.size() - 2) : "(read-only)",
                     property.Members().join(", ")});
    }
    QString text = action.GetTypeName() + ": " + action.GetActionName() + "\n\n" + Table(rows);
    for (const TScriptEvent& script : action.GetScripts())
        text += "\nScript event: " + script.Name + '(' + script.Parameters.join(", ") + ")\n";
    return text;
}

// A named type is given even when it is not offered and All is false.
std::vector<const TActionClass*> Select(const TActionListOptions& options) {
    if (!options.TypeName.isEmpty())
        return {&ActionService().GetClass(options.TypeName)};
    std::vector<const TActionClass*> classes;
    for (const TActionClass& each : ActionService().Classes())
        if (each.IsOffered || options.All)
            classes.push_back(&each);
    return classes;
}

} // namespace

QString ListActions(const TActionListOptions& options) {
    TProject project;
    QJsonArray objects;
    QList<QStringList> rows;
    // With a TypeName there is one class, so returning from Describe inside the loop skips none.
    for (const TActionClass* actionClass : Select(options)) {
        const auto action = project.CreateAction(*actionClass);
        if (options.Json)
            objects << ToJson(*actionClass, *action);
        else if (options.TypeName.isEmpty())
            rows.append({actionClass->TypeName, action->GetActionName(), actionClass->Category});
        else
            return Describe(*action);
    }
    // The last cell is the category. Being stable, the sort keeps the order of Select within a
    // category; for JSON there are no rows, and the objects stay in that order.
    std::ranges::stable_sort(rows, {}, [](const QStringList& row) { return row.back(); });
    return options.Json ? QString(QJsonDocument(objects).toJson()) : Table(rows);
}

} // namespace Ox
