animationsDesc = animationsDesc or {}
