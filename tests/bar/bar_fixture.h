#pragma once

#include "fake_services.h"
#include "tform1.h"

#include <QLabel>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A bar built by its creation handler from the test's own settings file.
struct BuiltBar {
    FakeServices fake;
    std::unique_ptr<TForm1> bar;

    explicit BuiltBar(const std::optional<std::string>& settings = std::nullopt) {
        if (settings)
            fake.writeSettings(*settings);
        bar = std::make_unique<TForm1>();
        Form1 = bar.get();
        bar->FormCreate();
    }
    ~BuiltBar() { Form1 = nullptr; }

    // The controls that the entries placed, in the order they were made.
    std::vector<QWidget*> placed() const {
        std::vector<QWidget*> controls;
        for (QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child != bar->Option && child != bar->About && child != bar->CloseBut)
                controls.push_back(child);
        return controls;
    }
};

// A placed control as "button:caption" or "separator:caption".
inline QString describe(const QWidget* control) {
    if (const auto* button = qobject_cast<const LmdButton*>(control))
        return QStringLiteral("button:") + button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return QStringLiteral("separator:") + label->text();
    return QStringLiteral("other");
}
