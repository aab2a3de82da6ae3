#pragma once
// The two pages and the picture a book shows in the book reader, in both languages.
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

namespace game {

class Book {
 public:
  // The English page when the language is English, else the Russian one.
  const std::string& LeftPage() const;
  const std::string& RightPage() const;
  const std::shared_ptr<const engine::Sprite>& Picture() const { return _picture; }

  std::string _leftPageRu;
  std::string _rightPageRu;
  std::string _leftPageEn;
  std::string _rightPageEn;
  std::shared_ptr<const engine::Sprite> _picture;
};

}  // namespace game
