#pragma once
// Shows the chosen option in its caption; a click opens a list of every option below it
// (over the rest of the canvas, with a screen-wide blocker behind it: a click outside closes
// the list), and choosing one sets value and closes the list.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; notifies onValueChanged when it changes.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void RefreshShownValue();

    Text* captionText() const { return captionText_.get(); }
    void SetCaptionText(Text* t) {
        captionText_ = t;
        RefreshShownValue();
    }
    Image* captionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* i) {
        captionImage_ = i;
        RefreshShownValue();
    }
    float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float h) { itemHeight_ = h > 0 ? h : 1; }

    bool IsExpanded() const { return list_.get() != nullptr; }
    void Show();
    void Hide();

    Event<int> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int v, bool notify);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    float itemHeight_ = 40;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
