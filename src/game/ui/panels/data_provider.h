#pragma once

#include <any>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace game {

/// What a panel is handed as it opens.
class IDataProvider {
 public:
  virtual ~IDataProvider() = default;

  /// The first value that is a `T`, or else a default `T`.
  template <class T>
  T GetData() const {
    for (const std::any& value : Values()) {
      if (const T* match = std::any_cast<T>(&value)) return *match;
    }
    return T{};
  }

 private:
  virtual std::span<const std::any> Values() const = 0;
};

using PanelData = std::shared_ptr<const IDataProvider>;

class DataProvider : public IDataProvider {
 public:
  explicit DataProvider(std::vector<std::any> data) : _data(std::move(data)) {}

 private:
  std::span<const std::any> Values() const override { return _data; }

  std::vector<std::any> _data;
};

/// A component of a panel that takes the opening payload.
class IDataConsumer {
 public:
  virtual ~IDataConsumer() = default;

  virtual void SetData(const IDataProvider& dataProvider) = 0;
};

}  // namespace game
