/*
 * Turns a project into YAML and saves it. FormatProject builds a tree of nodes, with a helper for
 * each section, and emits it as bytes. NodeOf decides how a single value is written, and
 * AddUnlessEmpty leaves out keys with nothing to say. Steps nest as they do in the project, and
 * their properties are compared with a new step that is brought along property by property.
 */
#include "ActionService.h"
#include "PinnedProperties.h"
#include "Platform/System/FileIO.h"
#include "ProjectFile.h"
#include "Properties.h"
#include "Values.h"
#include "Yaml.h"

namespace Ox {
namespace {

/// A text is quoted where it would be read back as a number or a Boolean.
TYamlNode NodeOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return TYamlNode::Sequence(value.toStringList());
    const QString text = value.typeId() == QMetaType::Bool ? value.toString() : ValueToString(value);
    // The string "12" would be guessed to be a number, so the flag is false and it gets quotes;
    // the integer 12 passes the first test and stays plain.
    return TYamlNode::Scalar(text, value.typeId() != QMetaType::QString || GuessValue(text).typeId() == value.typeId());
}

void AddUnlessEmpty(TYamlNode& mapping, const QString& key, TYamlNode value) {
    if (!value.Text.isEmpty() || !value.Children.empty())
        mapping.Add(key, std::move(value));
}

TYamlNode VariablesNode(const TVariables& variables) {
    TYamlNode all = TYamlNode::Mapping();
    for (const TVariable& variable : variables.Own()) {
        TYamlNode typed = TYamlNode::Mapping();
        // The enumeration's value is the index, so the names must stay in its order.
        typed.Add("type", NodeOf(VariableTypeNames[int(variable.Type)]));
        typed.Add("value", NodeOf(variable.Value));
        // A Variant is written as its bare value, while a variable of another type keeps that type
        // beside the value.
        all.Add(variable.Name, variable.Type == TVariableType::Variant ? NodeOf(variable.Value) : typed);
    }
    return all;
}

TYamlNode FileSetsNode(const std::vector<TFileSet>& sets) {
    TYamlNode all = TYamlNode::Mapping();
    for (const TFileSet& set : sets) {
        TYamlNode node = TYamlNode::Mapping();
        AddUnlessEmpty(node, "base", NodeOf(set.Base));
        AddUnlessEmpty(node, "include", NodeOf(set.Include));
        AddUnlessEmpty(node, "exclude", NodeOf(set.Exclude));
        // Added even when nothing is in it, so that the name of an empty set is kept.
        all.Add(set.Name, std::move(node));
    }
    return all;
}

TYamlNode PropertySetsNode(const std::vector<TPropertySet>& sets) {
    TYamlNode all = TYamlNode::Mapping();
    for (const TPropertySet& set : sets) {
        TYamlNode node = TYamlNode::Mapping(), values = TYamlNode::Mapping();
        // Walking the template's names gives its order and spelling, and passes over stored values
        // that the template lacks. The check on Values keeps the defaults of GetValue out of the
        // file.
        for (const QString& name : set.PropertyNames())
            if (set.Values.contains(name))
                values.Add(name, TYamlNode::Scalar(set.GetValue(name)));
        node.Add("template", NodeOf(set.Template));
        AddUnlessEmpty(node, "values", std::move(values));
        all.Add(set.Name, std::move(node));
    }
    return all;
}

/// Setters couple properties, so "default" is what a new step holds at that point of loading. This replays it.
void AddProperties(TYamlNode& node, const TOxAction& step) {
    const auto replay = step.GetProject().CreateAction(ActionService().GetClass(step.GetTypeName()));
    const auto* pinning = dynamic_cast<const IPinnedProperties*>(&step);
    const QStringList pinned = pinning ? pinning->GetPinnedProperties() : QStringList();
    for (const TProperty& property : PublishedProperties(*step.metaObject())) {
        if (!property.IsStored())
            continue;
        const QVariant value = property.Read(step);
        // If setting A also turns B from 0 to 5, a step with B at 5 needs no entry for B, but one
        // with B at 0 does.
        if (value != property.Read(*replay) || pinned.contains(property.Name())) {
            // This has to come before the next comparison, since the setter may change later
            // properties of the replay.
            property.Write(*replay, value);
            // Not AddUnlessEmpty: a text or list that was cleared from a filled default must
            // appear as empty.
            node.Add(property.Name(), NodeOf(property.ToPlain(value)));
        }
    }
}

TYamlNode StepsNode(const TOxAction& parent) {
    TYamlNode all = TYamlNode::Sequence();
    for (const auto& step : parent.GetChildren()) {
        TYamlNode node = TYamlNode::Mapping(), scripts = TYamlNode::Mapping();
        node.Add("type", NodeOf(step->GetTypeName()));
        AddUnlessEmpty(node, "id", NodeOf(step->StepInfo.Id()));
        AddUnlessEmpty(node, "description", NodeOf(step->StepInfo.Description()));
        AddProperties(node, *step);
        for (const TScriptEvent& script : step->GetScripts())
            AddUnlessEmpty(scripts, script.Name, NodeOf(script.Text));
        AddUnlessEmpty(node, "scripts", std::move(scripts));
        // The recursion ends at a step without children, whose empty sequence is dropped with its
        // key.
        AddUnlessEmpty(node, "steps", StepsNode(*step));
        all.Children.push_back(std::move(node));
    }
    return all;
}

} // namespace

QByteArray FormatProject(const TProject& project) {
    TYamlNode root = TYamlNode::Mapping();
    AddUnlessEmpty(root, "variables", VariablesNode(project.Variables));
    AddUnlessEmpty(root, "fileSets", FileSetsNode(project.FileSets));
    AddUnlessEmpty(root, "propertySets", PropertySetsNode(project.PropertySets));
    // The root step itself is not written, only what is below it.
    root.Add("steps", StepsNode(project.Root()));
    return EmitYaml(root);
}

void SaveProject(TProject& project, const QString& fileName) {
    // Formatting is finished before the file is touched, so an exception there leaves the old file
    // alone. The project takes the new name only once the write has returned.
    WriteFileBytes(fileName, FormatProject(project), {.Sync = true});
    project.SetFileName(fileName);
}

} // namespace Ox
