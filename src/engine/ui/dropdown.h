#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace engine {

class Label;

/// A button that shows one of several options, and opens the list of them when clicked.
class Dropdown : public Button {
 public:
  // Set by the scene.
  Ref<Label> _caption;
  Ref<Object> _list;  ///< Shown while the drop-down is open.
  Ref<Object> _rows;  ///< Holds one button for each option.
  std::function<Button&(Object& rows, const std::string& option)> _addRow;

  Signal<int> Changed;  ///< The player picked another option.

  const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return _value; }
  /// Does not raise `Changed`. An index outside the options is held to them.
  void SetValue(int index);
  void Close();

 protected:
  void Click() override;

 private:
  void Pick(int index);

  std::vector<std::string> _options;
  int _value = 0;
};

}  // namespace engine
