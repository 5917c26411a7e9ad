/*
 * Puts an animated object in place of the system pointer: Update passes the button state to the
 * animator, and LateUpdate moves the object to the pointer.
 */
#include "battle/CursorHandScript.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Cursor.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

namespace vyr {

void CursorHandScript::Awake() {
    animator = gameObject().GetComponent<engine::Animator>();
    engine::Cursor::SetVisible(false);
}

void CursorHandScript::Update() {
    if (animator) {
        animator->SetBool("IsPressing", engine::Input::GetMouseButton(0));
    }
}

void CursorHandScript::LateUpdate() {
    if (const engine::Camera* camera = engine::Camera::main()) {
        engine::Vector3 position = camera->ScreenToWorldPoint(engine::Input::mousePosition());
        position.z = 0.0f;
        transform().SetPosition(position);
    }
    // Repeated each frame, in case the pointer was made visible again after Awake.
    engine::Cursor::SetVisible(false);
}

} // namespace vyr
