// What must hold for every action and options class in the catalogue. A new class is covered by being there.

#include "Host/Options.h"
#include "Host/ProjectFile.h"
#include "Host/Properties.h"
#include "Support/PageTest.h"

#include <QLayout>

namespace Ox {
namespace {

using TKind = TProperty::TKind;

/// The widest that a page may have to be, to fit the designer's dialog.
constexpr int WidestPage = 760;

// A value for the property that differs from the one given where the kind allows it, and that is
// awkward to write as YAML where it is text.
QVariant AnotherValue(const TProperty& property, const QVariant& value) {
    switch (property.Kind()) {
    case TKind::Boolean:
        return !value.toBool();
    case TKind::Integer:
    case TKind::Real:
        return value.toLongLong() + 1;
    case TKind::StringList:
        // Holds what YAML could misread: quotes, a colon, a leading space and a hash sign.
        return QStringList{"a=1", " 'b': \"2\" #"};
    case TKind::DateTime:
        return QDateTime({2024, 2, 29}, {12, 34, 56});
    case TKind::Enumeration:
        // Takes the next member and wraps round: of A, B and C, B gives C, and C gives A because
        // index 3 is out of range. A value that is not found has index -1 and gives the first
        // member.
        return property.Members().value(property.Members().indexOf(property.ToPlain(value).toString()) + 1,
                                        property.Members().front());
    case TKind::Set:
        // An empty set becomes the full one, and any other becomes empty.
        return value.toLongLong() == 0 ? property.Members() : QStringList();
    default:
        // Looks like a list item and mixes quotes, a Windows line end, a tab, a letter outside
        // ASCII and a trailing space, each of which a careless writer would lose or alter.
        return "- 'odd': \"text\"\r\n\tof two lines ä ";
    }
}

/// Something else to put into the control; invalid when there is nothing.
QVariant AnotherInput(const QWidget& control) {
    const QVariant value = TFormDriver::ValueOf(control);
    // Picks the second entry when the first is current and the first otherwise, also when none is.
    // A combo with fewer than two entries offers nothing else.
    if (auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->count() > 1 ? combo->itemText(combo->currentIndex() == 0 ? 1 : 0) : QVariant();
    // Goes up by one, or down at the maximum: with a limit of 100, 99 becomes 100 and 100 becomes
    // 99.
    if (auto* spin = qobject_cast<const QDoubleSpinBox*>(&control))
        return qint64(spin->value() + (spin->value() < spin->maximum() ? 1 : -1));
    // A user cannot switch a radio button off by clicking it, so one that is already on has no
    // other input.
    if (qobject_cast<const QRadioButton*>(&control))
        return value.toBool() ? QVariant() : true;
    if (qobject_cast<const QCheckBox*>(&control))
        return !value.toBool();
    if (dynamic_cast<const TFixedValueListEditor*>(&control) || dynamic_cast<const TListEditor*>(&control))
        return QStringList{"a=1"};
    // Serves fields for text and for numbers alike.
    return qobject_cast<const QLineEdit*>(&control) || dynamic_cast<const TMemo*>(&control) ? "17" : QVariant();
}

QVariantMap StoredProperties(const QObject& object) {
    QVariantMap values;
    for (const TProperty& property : PublishedProperties(*object.metaObject()))
        if (property.IsStored())
            values[property.Name()] = property.Read(object);
    return values;
}

/// Changes a bound control as a user could, and gives what it then shows; invalid when the user could not.
QVariant TypeInto(const TForm& form, size_t binding) {
    QWidget& control = *form.Bindings()[binding].Control;
    const QVariant input = AnotherInput(control);
    // Visibility is asked relative to the form, because the form itself need not be on the screen.
    if (!input.isValid() || !control.isEnabled() || !control.isVisibleTo(&form))
        return {};
    TFormDriver::SetValue(control, input);
    // Reads the control back instead of returning the input, since a control may adjust what is
    // put into it.
    return TFormDriver::ValueOf(control);
}

void ExpectShows(const TForm& form, size_t binding, const QVariant& typed) {
    const QWidget& control = *form.Bindings()[binding].Control;
    const auto text = [](const QVariant& value) {
        // Makes lists and single values comparable by joining both readings: "17" gives "1717" on
        // either side. White space at the ends does not count.
        return value.toStringList().join('\n').trimmed() + value.toString().trimmed();
    };
    EXPECT_EQ(text(TFormDriver::ValueOf(control)), text(typed)) << qPrintable(control.objectName());
}

class ActionSweep : public TPageTest, public testing::WithParamInterface<const TActionClass*> {
protected:
    // A combo that lists the project's variables then has two entries, the fewest from which
    // AnotherInput can pick another.
    ActionSweep() {
        Preamble = "variables: {First: 1, Second: 2}\nfileSets: {Sources: {}}\n"
                   "propertySets: {Version: {template: .Net Assembly Numbers}}";
    }

    TOxAction& NewStep() { return LoadStep(GetParam()->TypeName); }
};

TEST_P(ActionSweep, SavesAndLoadsToTheSameProperties) {
    const auto expectRoundTrip = [&](const TOxAction& step) {
        // Compares the step with its copy after a trip through the project's text. The step is the
        // only child of the root, so the front one is its copy.
        const QString text = FormatProject(step.GetProject());
        EXPECT_EQ(StoredProperties(*Load(text)->Root().GetChildren().front()), StoredProperties(step))
            << qPrintable(text);
    };
    // Stays in use while NewStep is called again and again, so LoadStep must keep the earlier
    // steps alive.
    TOxAction& changedThroughout = NewStep();
    for (const TProperty& property : PublishedProperties(*GetParam()->Type)) {
        if (!property.IsStored())
            continue;
        // Changes each property alone on a fresh step and also on top of all earlier changes.
        // Three stored properties make six round trips, the last with all three changed.
        for (TOxAction* step : {&NewStep(), &changedThroughout}) {
            property.Write(*step, AnotherValue(property, property.Read(*step)));
            step->Loaded();
            expectRoundTrip(*step);
        }
    }
}

TEST_P(ActionSweep, EditorsAreForPublishedProperties) {
    // An editor without a property name belongs to no single property and passes.
    for (const TActionClass::TEditor& editor : GetParam()->Editors)
        EXPECT_TRUE(editor.PropertyName.isEmpty() || FindProperty(*GetParam()->Type, editor.PropertyName))
            << qPrintable(editor.PropertyName);
    EXPECT_FALSE(NewStep().GetStepDescription().isEmpty());
}

// The inspector writes what is typed, so it would store a password in the clear.
TEST_P(ActionSweep, PasswordsAreHiddenOrReadOnlyInTheInspector) {
    TOxAction& step = NewStep();
    const TPageContainer container(step);
    for (const auto& page : container.Pages()) {
        for (const TForm::TBinding& binding : page->Bindings()) {
            const auto* edit = qobject_cast<const QLineEdit*>(binding.Control);
            if (edit && edit->echoMode() == QLineEdit::Password) {
                // Either list will do: a hidden property is not shown, and a read-only one cannot
                // be typed into.
                EXPECT_THAT(step.GetHiddenProperties() + step.GetReadOnlyProperties(), Contains(binding.Property));
            }
        }
    }
}

TEST_P(ActionSweep, PagesOpenAndFit) {
    const TPageContainer container(NewStep());
    int number = 0;
    for (const auto& page : container.Pages()) {
        // The number rises before it is used, so the pages of action.files.copy are named
        // action.files.copy.1, action.files.copy.2 and so on.
        ShowForm(*page, GetParam()->TypeName + '.' + QString::number(++number));
        EXPECT_LE(page->minimumSizeHint().width(), WidestPage) << qPrintable(page->PageName());
        // A control that was never placed stays a direct child, and floats over the corner of the page.
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(child->isHidden() || page->layout()->indexOf(child) >= 0) << qPrintable(child->objectName());
    }
}

TEST_P(ActionSweep, PagesWriteBackWhatWasTyped) {
    // Only counts the pages and bindings. Each binding is then tried on a new step with pages of
    // its own, so that one input cannot disable or change the control tried next.
    const TPageContainer model(NewStep());
    for (size_t page = 0; page < model.Pages().size(); ++page) {
        for (size_t binding = 0; binding < model.Pages()[page]->Bindings().size(); ++binding) {
            TOxAction& step = NewStep();
            const TPageContainer edited(step);
            if (const QVariant typed = TypeInto(*edited.Pages()[page], binding); typed.isValid()) {
                edited.Write();
                // Opens new pages on the same step, so the value shown must have come through the
                // step. The temporary container lives to the end of the statement, as long as the
                // page is needed.
                ExpectShows(*TPageContainer(step).Pages()[page], binding, typed);
            }
        }
    }
}

class OptionsSweep : public TPageTest, public testing::WithParamInterface<const TOptionsClass*> {
protected:
    // The service's own object, shared by all pages. What is typed into one control therefore
    // stays set when the next is tried.
    static TOxOptionsObject& Options() { return *OptionsService().GetOptions(*GetParam()->Type); }

    static std::unique_ptr<TOptionsPage> Open(TFactory<TOptionsPage> create) {
        auto page = create();
        page->ReadOptions(Options());
        return page;
    }
};

TEST_P(OptionsSweep, PagesStoreWhatWasTyped) {
    for (const auto create : GetParam()->Pages) {
        const auto model = Open(create);
        ShowForm(*model, "options." + Options().GetOptionKey());
        for (size_t binding = 0; binding < model->Bindings().size(); ++binding) {
            const auto edited = Open(create);
            if (const QVariant typed = TypeInto(*edited, binding); typed.isValid()) {
                edited->WriteOptions(Options());
                // Saving and reloading make the new page show what was stored, not what the object
                // still held in memory.
                OptionsService().Save();
                OptionsService().Reload();
                ExpectShows(*Open(create), binding, typed);
            }
        }
    }
}

template <class TClass>
auto AllOfThe(const std::deque<TClass>& classes) {
    // Holds addresses into the service's deque, which stay valid when classes are appended to it.
    // ValuesIn copies only the pointers.
    std::vector<const TClass*> pointers;
    for (const TClass& each : classes)
        pointers.push_back(&each);
    return testing::ValuesIn(pointers);
}

// Drops the namespaces because a test name must not contain colons. Two classes that differ only
// in their namespace would clash.
const auto ClassName = [](const auto& info) {
    return QString(info.param->Type->className()).section(':', -1).toStdString();
};

INSTANTIATE_TEST_SUITE_P(Catalogue, ActionSweep, AllOfThe(ActionService().Classes()), ClassName);
INSTANTIATE_TEST_SUITE_P(Catalogue, OptionsSweep, AllOfThe(OptionsService().Classes()), ClassName);
// GoogleTest reports a parameterized suite without any instance as a failure. This permits an
// empty list of options classes; an empty list of actions still fails.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OptionsSweep);

} // namespace
} // namespace Ox
