#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

class Text;

/// A choice of one of `options`. A click opens the list, as the child "Dropdown List", above everything else.
class Dropdown : public Selectable, public ClickHandler {
public:
    static constexpr int kListSortingOrder = 30000;

    static void Describe(Class<Dropdown>& c);
    Dropdown();

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int GetValue() const { return value_; }
    /// A change fires `onValueChanged`.
    void SetValue(int index);

    bool IsOpen() const { return static_cast<bool>(list_); }
    virtual void Show();
    virtual void Hide();

    void OnPointerClick(const PointerEvent& event) override;

    Ref<Text> caption;
    /// Inactive, and hung below the dropdown by its top edge. It holds one toggle with a text, which is copied for each
    /// option inside a column layout.
    Ref<Node> listTemplate;
    Signal<int> onValueChanged;

private:
    void Refresh();
    void AddItems();
    void FitList(float neededHeight);
    void AddBlocker();
    void Choose(int index);
    void Close();

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Node> list_, blocker_;
};

}  // namespace engine
