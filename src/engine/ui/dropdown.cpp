/*
 * Keeps a chosen index and its caption in step, and builds the list's rows anew at each opening,
 * destroying them on closing.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Open rows were built from the old options, so they go first.
  Close();
  _options = std::move(options);
  SetValue(_value);
}

void Dropdown::SetValue(int index) {
  // The lower bound is applied last: with no options, the upper bound of -1 still becomes 0.
  _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  _caption->_text = _options.empty() ? "" : _options[static_cast<std::size_t>(_value)];
}

void Dropdown::Click() {
  if (_list->IsActiveSelf()) {
    Close();
    return;
  }
  for (int index = 0; const std::string& option : _options) {
    _addRow(*_rows, option).Clicked.Add(*this, [this, index] { Pick(index); });
    ++index;
  }
  _list->SetActive(true);
  Button::Click();
}

void Dropdown::Pick(int index) {
  Close();
  if (index == _value) return;
  SetValue(index);
  Changed(index);
}

void Dropdown::Close() {
  _list->SetActive(false);
  for (const Ref<Object>& row : _rows->Children()) row->DestroyNow();
}

}  // namespace engine
