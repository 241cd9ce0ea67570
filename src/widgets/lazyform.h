#pragma once

#include <QVector>

#include <functional>
#include <utility>

// When a window's designer form (or a part of it) is built.
enum class FormTiming {
    // In the constructor, as usual.
    Now,
    // When the window is first shown or one of the form's widgets is first
    // touched. For the dialogs the main window keeps from the start because
    // they follow what the device reports while hidden (most runs never open
    // them), and for the main window's toolbar tiles, hidden until a login:
    // their widgets were most of the start-up time.
    OnFirstUse,
};

// A designer form that can be built on first use. It stands where
// the form pointer stood: `ui->table` builds the form first if it is not
// built yet, so every path that touches a widget finds it there.
//
// The builder runs once and must begin with the form's setupUi. The form
// counts as built from the moment the builder starts, so the builder may use
// `ui->` itself; its fields are null until setupUi has set them.
template <typename Form>
class LazyForm
{
public:
    LazyForm() = default;
    LazyForm(const LazyForm &) = delete;
    LazyForm &operator=(const LazyForm &) = delete;
    // The widgets belong to the dialog; this holds only their pointers.
    ~LazyForm() { delete m_form; }

    // Sets how the form is built and builds it at once for FormTiming::Now.
    void setBuilder(FormTiming timing, std::function<void(Form *)> build)
    {
        m_build = std::move(build);
        if (timing == FormTiming::Now)
            buildNow();
    }

    // Const, like the plain pointer it replaces: building the form on first
    // use changes no state a caller can see.
    void buildNow() const
    {
        if (m_form || !m_build)
            return;
        m_form = new Form(); // value-initialised: every widget pointer null
        const std::function<void(Form *)> build = std::move(m_build);
        m_build = nullptr;
        build(m_form);
    }

    bool isBuilt() const { return m_form != nullptr; }

    Form *operator->() const
    {
        buildNow();
        return m_form;
    }
    Form *get() const
    {
        buildNow();
        return m_form;
    }

private:
    mutable Form *m_form = nullptr;
    mutable std::function<void(Form *)> m_build;
};

// What the device says for widgets of a form that is not built yet: the last
// value per widget, set in the order the values came when the form is built
// (the form's own connections then see them as they would have).
template <typename Form, typename Widget, typename Value>
class HeldFieldValues
{
public:
    using Field = Widget *Form::*;

    void hold(Field field, const Value &value)
    {
        for (auto &held : m_values) {
            if (held.first == field) {
                held.second = value;
                return;
            }
        }
        m_values.append({field, value});
    }

    // `set(widget, value)` for every value held, in order; nothing is held
    // afterwards.
    template <typename Set>
    void applyTo(Form *form, Set set)
    {
        const QVector<std::pair<Field, Value>> values = std::move(m_values);
        m_values.clear();
        for (const auto &held : values)
            set(form->*held.first, held.second);
    }

private:
    QVector<std::pair<Field, Value>> m_values;
};
