#include "ActionService.h"
#include "Platform/System/FileIO.h"
#include "ProjectFile.h"
#include "Properties.h"
#include "Suggestions.h"
#include "Values.h"
#include "Yaml.h"

#include <memory>
#include <optional>
#include <set>

namespace Ox {
namespace {

using TKind = TYamlNode::TKind;

const QStringList StepKeys = {"type", "id", "description", "scripts", "steps"};
const QString OutOfMemory = QStringLiteral("there is not enough memory");

/// Room for the keys of most steps, which are read into it one after another.
constexpr size_t MostStepKeys = 8;

/// A step has a key after its "steps", so it cannot be built before its children are read.
struct TKeyAfterChildren {};

class TProjectReader {
public:
    TProjectReader(TProject& project, bool buildsBeforeChildren)
        : FProject(project), FBuildsBeforeChildren(buildsBeforeChildren) {}

    void Read(IYamlInput& input) {
        std::optional<TYamlReader> yaml;
        try {
            ReadDocument(yaml.emplace(input));
        } catch (const EYamlError& error) {
            throw EProjectError(DescribePlace(FProject.FileName(), error.Line, nullptr) + MessageOf(error));
        } catch (const EOxError& error) {
            if (yaml && yaml->HasInputFailed())
                throw; // The file itself cannot be read.
            throw EProjectError(Place() + MessageOf(error));
        } catch (const std::bad_alloc&) {
            throw EProjectError(Place() + OutOfMemory);
        }
        if (FStepFault)
            throw EProjectError(*FStepFault);
    }

private:
    // Each of these notes the node's line, so that any error that follows is reported there.

    const std::vector<TYamlNode>& ChildrenOf(const TYamlNode& node, TKind kind, QStringView what) {
        FLine = node.Line;
        if (node.Kind != kind && !node.IsNull())
            throw EOxError(what.toString() +
                           (kind == TKind::Mapping ? " must be a mapping of names to values" : " must be a list"));
        return node.Children;
    }

    QString TextOf(const TYamlNode& node) {
        FLine = node.Line;
        if (node.Kind != TKind::Scalar)
            throw EOxError((node.Key.isEmpty() ? "a list item" : node.Key) + " must be a single value");
        return node.Text;
    }

    QStringList TextsOf(const TYamlNode& node) {
        if (node.Kind == TKind::Scalar)
            return SplitLines(TextOf(node));
        const std::vector<TYamlNode>& items = ChildrenOf(node, TKind::Sequence, node.Key);
        QStringList texts;
        texts.reserve(qsizetype(items.size())); // A step keeps the list, so it takes no more room than it needs.
        for (const TYamlNode& item : items)
            texts << TextOf(item);
        return texts;
    }

    void CheckKeys(const TYamlNode& mapping, const QString& what, const QStringList& known) {
        for (const TYamlNode& value : ChildrenOf(mapping, TKind::Mapping, what)) {
            if (!known.contains(value.Key)) {
                FLine = value.Line;
                throw EOxError(UnknownName("key", value.Key, known));
            }
        }
    }

    /// An empty node where the mapping has none.
    static const TYamlNode& At(const TYamlNode& mapping, QStringView key) {
        static const TYamlNode missing;
        const TYamlNode* found = mapping.Find(key);
        return found ? *found : missing;
    }

    QString Place() const { return DescribePlace(FProject.FileName(), FLine, FStep); }

    void ReadDocument(TYamlReader& yaml) {
        TYamlNode root; // Nothing, for an empty text.
        if (yaml.StartDocument()) {
            root = yaml.Kind() == TKind::Mapping ? ReadRoot(yaml) : yaml.ReadNode();
            yaml.EndDocument();
        }
        FStep = nullptr;
        CheckKeys(root, "a project", {"variables", "fileSets", "propertySets", "steps"});
        for (const TYamlNode& node : ChildrenOf(At(root, u"variables"), TKind::Mapping, u"variables"))
            ReadVariable(node);
        for (const TYamlNode& node : ChildrenOf(At(root, u"fileSets"), TKind::Mapping, u"fileSets"))
            ReadFileSet(node);
        for (const TYamlNode& node : ChildrenOf(At(root, u"propertySets"), TKind::Mapping, u"propertySets"))
            ReadPropertySet(node);
    }

    /// The project's mapping, but for its steps, which are built as they come.
    TYamlNode ReadRoot(TYamlReader& yaml) {
        TYamlNode root = TYamlNode::Mapping();
        yaml.ReadPairs([&](const QString& key, int line) {
            if (key == u"steps" && yaml.Kind() == TKind::Sequence)
                return yaml.ReadItems([&] { ReadStepAsItComes(yaml, FProject.Root()); });
            TYamlNode& value = root.Children.emplace_back();
            yaml.ReadNode(value);
            value.Key = key;
            value.Line = line;
            if (key == u"steps")
                BuildLater([&] { ChildrenOf(value, TKind::Sequence, u"steps"); });
        });
        return root;
    }

    /// A step is built once its own keys have been read, and then its children as they come, so that a long project
    /// is never held as text. Where a key follows a step's "steps", each top-level step is read whole instead.
    void ReadStepAsItComes(TYamlReader& yaml, TOxAction& parent) {
        if (FStepFault)
            return yaml.Skip();
        if (!FBuildsBeforeChildren || yaml.Kind() != TKind::Mapping) {
            const TYamlNode node = yaml.ReadNode();
            return BuildLater([&] { ReadStep(node, parent); });
        }
        TYamlNode node = TYamlNode::Mapping();
        node.Line = yaml.Line();
        node.Children.reserve(MostStepKeys);
        bool hasChildren = false;
        yaml.ReadPairs([&](const QString& key, int line) {
            if (hasChildren)
                throw TKeyAfterChildren();
            if (key == u"steps" && yaml.Kind() == TKind::Sequence) {
                hasChildren = true;
                TOxAction* step = nullptr;
                BuildLater([&] { step = &ReadStep(node, parent); });
                return yaml.ReadItems([&] { step && !FStepFault ? ReadStepAsItComes(yaml, *step) : yaml.Skip(); });
            }
            TYamlNode& value = node.Children.emplace_back();
            yaml.ReadNode(value);
            value.Key = key;
            value.Line = line;
        });
        if (!hasChildren)
            BuildLater([&] { ReadStep(node, parent); });
    }

    /// A fault of the steps is reported only once the rest of the file has been read, since a fault of the text, or
    /// of what the project defines besides its steps, comes first, as though the whole file had been read first.
    void BuildLater(const std::function<void()>& build) {
        if (FStepFault)
            return;
        try {
            build();
        } catch (const EOxError& error) {
            FStepFault = Place() + MessageOf(error);
        } catch (const std::bad_alloc&) {
            // Much of what the library allocates is unchecked, and reading on would find no memory at all. The room
            // kept for this says where, and the steps, which the load will not give back, make room to read on.
            FRoomForAFault.reset();
            FStepFault = Place() + OutOfMemory;
            FStep = nullptr;
            for (TOxAction& root = FProject.Root(); !root.GetChildren().empty();)
                root.TakeChild(root.GetChildren().size() - 1);
        }
    }

    void ReadVariable(const TYamlNode& node) {
        const bool isTyped = node.Kind == TKind::Mapping;
        auto type = TVariableType::Variant;
        if (isTyped) {
            CheckKeys(node, node.Key, {"type", "value"});
            const QString typeName = node.Find(u"type") ? TextOf(At(node, u"type")) : VariableTypeNames.front();
            if (!VariableTypeNames.contains(typeName))
                throw EOxError(UnknownName("variable type", typeName, VariableTypeNames));
            type = TVariableType(VariableTypeNames.indexOf(typeName));
        }
        const TYamlNode& valueNode = isTyped ? At(node, u"value") : node;
        const QString text = TextOf(valueNode);
        const bool guess = type == TVariableType::Variant && valueNode.IsPlain;
        FLine = node.Line;
        FProject.Variables.Define(node.Key, type, valueNode.IsNull() ? QVariant() : guess ? GuessValue(text) : text);
    }

    void ReadFileSet(const TYamlNode& node) {
        CheckKeys(node, node.Key, {"base", "include", "exclude"});
        if (FProject.FindFileSet(node.Key))
            throw EOxError("the file set \"" + node.Key + "\" is defined twice");
        TFileSet& set = FProject.FileSets.emplace_back();
        set.Name = node.Key;
        set.Base = TextOf(At(node, u"base"));
        set.Include = TextsOf(At(node, u"include"));
        set.Exclude = TextsOf(At(node, u"exclude"));
    }

    void ReadPropertySet(const TYamlNode& node) {
        CheckKeys(node, node.Key, {"template", "values"});
        if (FProject.FindPropertySet(node.Key))
            throw EOxError("the property set \"" + node.Key + "\" is defined twice");
        TPropertySet set{node.Key, node.Find(u"template") ? TextOf(At(node, u"template")) : QString()};
        if (!PropertySetTemplates.contains(set.Template))
            throw EOxError(UnknownName("template", set.Template, PropertySetTemplates));
        for (const TYamlNode& value : ChildrenOf(At(node, u"values"), TKind::Mapping, u"values"))
            set.SetValue(value.Key, TextOf(value));
        FProject.PropertySets.push_back(std::move(set));
    }

    void ReadSteps(const TYamlNode& steps, TOxAction& parent) {
        for (const TYamlNode& node : ChildrenOf(steps, TKind::Sequence, u"steps"))
            ReadStep(node, parent);
    }

    TOxAction& ReadStep(const TYamlNode& node, TOxAction& parent) {
        FStep = nullptr;
        ChildrenOf(node, TKind::Mapping, u"a step");
        if (!node.Find(u"type"))
            throw EOxError("the step has no \"type\"");
        auto created = FProject.CreateAction(ActionService().GetClass(TextOf(At(node, u"type"))));
        TOxAction& step = parent.InsertChild(parent.GetChildren().size(), std::move(created));
        ReadProperties(node, step);
        return step;
    }

    void ReadProperties(const TYamlNode& node, TOxAction& step) {
        FStep = &step;
        const QString description = TextOf(At(node, u"description"));
        const QString id = TextOf(At(node, u"id"));
        step.StepInfo.Line = node.Line;
        if (!description.isEmpty())
            step.StepInfo.SetDescription(description);
        if (!id.isEmpty())
            step.StepInfo.SetId(id);
        if (!id.isEmpty() && !FIds.insert(id).second)
            throw EOxError("another step has the id \"" + id + '"');
        const std::vector<TProperty>& properties = PublishedProperties(*step.metaObject());
        CheckStepKeys(node, properties);
        for (const TProperty& property : properties)
            if (const TYamlNode* value = node.Find(property.Name()))
                property.Write(step, value->Kind == TKind::Sequence ? QVariant(TextsOf(*value)) : TextOf(*value));
        for (const TYamlNode& script : ChildrenOf(At(node, u"scripts"), TKind::Mapping, u"scripts")) {
            const QString text = TextOf(script);
            step.GetScriptByName(script.Key).Text = text;
        }
        FLine = node.Line;
        step.Loaded();
        ReadSteps(At(node, u"steps"), step);
    }

    void CheckStepKeys(const TYamlNode& node, const std::vector<TProperty>& properties) {
        for (const TYamlNode& value : node.Children) {
            if (StepKeys.contains(value.Key) ||
                std::ranges::find(properties, value.Key, &TProperty::Name) != properties.end())
                continue;
            QStringList known = StepKeys;
            for (const TProperty& property : properties)
                known << property.Name();
            FLine = value.Line;
            throw EOxError(UnknownName("property", value.Key, known));
        }
    }

    TProject& FProject;
    const bool FBuildsBeforeChildren;
    std::set<QString> FIds;
    /// Where the reader is.
    int FLine = 0;
    const TOxAction* FStep = nullptr;
    /// The first fault of the steps, with its place.
    std::optional<QString> FStepFault;
    std::unique_ptr<char[]> FRoomForAFault = std::make_unique_for_overwrite<char[]>(1 << 20);
};

/// The project file, read a block at a time.
class TProjectInput final : public IYamlInput {
public:
    explicit TProjectInput(const QString& fileName) : FFile(fileName) {}

    qsizetype Read(std::span<char> buffer) override { return FFile.Read(buffer); }
    void Rewind() override { FFile.Seek(0); }

private:
    TInputFile FFile;
};

std::unique_ptr<TProject> ReadProject(IYamlInput& input, const QString& fileName, bool buildsBeforeChildren = true) {
    auto project = std::make_unique<TProject>();
    if (!fileName.isEmpty())
        project->SetFileName(fileName);
    try {
        TProjectReader(*project, buildsBeforeChildren).Read(input);
    } catch (const TKeyAfterChildren&) {
        // A step's properties are applied together and before its children, which the designer always writes last.
        input.Rewind();
        return ReadProject(input, fileName, false);
    }
    return project;
}

} // namespace

std::unique_ptr<TProject> ParseProject(QByteArrayView text, const QString& fileName) {
    TYamlText input(text);
    return ReadProject(input, fileName);
}

std::unique_ptr<TProject> LoadProject(const QString& fileName) {
    TProjectInput input(fileName);
    return ReadProject(input, fileName);
}

} // namespace Ox
