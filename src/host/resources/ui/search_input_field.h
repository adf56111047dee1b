#pragma once

#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "host/foundation/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Host {

/// A text field that drops down the options containing what has been typed. Choosing one fills it in and reports it
/// through `onMatched`; a press anywhere else closes the list.
class SearchInputField final : public InputField {
public:
    /// Above every window.
    static constexpr int kListSortingOrder = 30000;
    using SearchInputFieldEvent = Signal<std::string>;

    /// One choice of the shown list, on its button's node.
    class DropdownItem final : public Component {
    public:
        static void Describe(Class<DropdownItem>& c);

        Ref<Text> m_Text;
        Ref<Node> m_RectTransform;
        Ref<Button> m_Button;
    };

    static void Describe(Class<SearchInputField>& c);
    template <class T>
    static Ref<T> GetOrAddComponent(const Ref<Node>& node) {
        return node->GetOrAdd<T>();
    }

    void AddOption(const std::string& option) { m_Options.push_back(option); }
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions() { m_Options.clear(); }
    void SetTextDontActiveEvent(const std::string& text) { SetTextSilently(text); }
    void MatchTextAndShow(const std::string& txt);
    void Hide();
    bool IsShown() const { return bool(_dropdown); }
    const std::vector<std::string>& Matches() const { return _matchResults; }

    /// Holds a content rectangle with one item that has a button and a text.
    Ref<Node> m_Template;
    std::vector<std::string> m_Options;
    SearchInputFieldEvent m_OnMatched;

private:
    void OnStart() override;
    void OnDestroy() override { Hide(); }
    void SetupTemplate();
    void Show();
    Ref<DropdownItem> AddItem(const Ref<DropdownItem>& pattern, const std::string& text, int index);
    void Choose(const std::string& text);
    void MirrorInside(const Ref<Node>& root);
    void CreateBlocker(const Ref<Node>& root);

    std::vector<std::string> _matchResults;
    std::vector<Ref<DropdownItem>> _items;
    bool _isValidTemplate = false;
    Ref<Node> _dropdown, _blocker;
};

}  // namespace Host
