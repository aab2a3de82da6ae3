#pragma once
// The note reader: a sheet of paper over the whole screen. Opening it pauses the game.
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class NoteUIController : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  void Open(const std::string& text);
  void Close();
  bool IsShown() const;

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Button> exitButton;
  engine::Ref<engine::GameObject> screen;
};

class Book;

// The book reader: two pages and, when the book has one, a picture. Opening it pauses the game;
// closing it runs the callback the book gave.
class BookReadUIController : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Shown(const Book& book, std::function<void()> callback);
  void Hide();
  bool IsShown() const;

  engine::Ref<engine::GameObject> _screen;
  engine::Ref<engine::Text> _leftPage;
  engine::Ref<engine::Text> _rightPage;
  engine::Ref<engine::Button> _backBtn1;
  engine::Ref<engine::Button> _backBtn2;
  engine::Ref<engine::Image> _picture;
  // The click the buttons make (the audio service plays it).
  std::shared_ptr<const engine::AudioClip> _buttonClick;

 private:
  std::function<void()> _callback;
};

}  // namespace game
